#include "ai/navigation/mesh/NavmeshAStar.h"

#include "ai/foundation/geometry/FastMathf.h"

namespace Quillon {

using FastMathf::CrossY;
using Math::Distance;

Corridor NavmeshAStar::GetPath(Vector3 position, Vector3 destination, int start, int end)
{
    if (start == end || _mesh.PortalsOf(start).empty()) {
        return {start};
    }

    _destination = destination;
    _records.clear();
    _sortedOpenList.clear();
    _isReached.assign(_mesh.NumPassages(), false);

    const float straight = Distance(destination, position);
    for (const Portal& portal : _mesh.PortalsOf(start)) {
        _isReached[portal.passage] = true;
        AddToSortedList(
            {position, portal.left - position, portal.right - position, straight, straight, NO_PARENT, &portal});
    }

    int record = 0;
    while (!_sortedOpenList.empty()) {
        record = _sortedOpenList.back().record;
        _sortedOpenList.pop_back();
        const Portal* portal = _records[record].portal;
        if (!portal) {
            break;
        }
        if (portal->to == end) {
            AddArrival(record);
        } else {
            Expand(record);
        }
    }
    return FindPath(start, end, record);
}

void NavmeshAStar::AddToSortedList(const NavmeshAStarNode& node)
{
    const Waiting added = {node.fCost, Count(_records)};
    _records.push_back(node);

    // A new record seldom costs much more than its parent, so its place is near the cheap end.
    size_t place = _sortedOpenList.size();
    _sortedOpenList.emplace_back();
    for (; place > 0 && _sortedOpenList[place - 1].fCost <= added.fCost; --place) {
        _sortedOpenList[place] = _sortedOpenList[place - 1];
    }
    _sortedOpenList[place] = added;
}

void NavmeshAStar::Expand(int record)
{
    const NavmeshAStarNode from = _records[record];
    for (const Portal& portal : _mesh.PortalsOf(from.portal->to)) {
        if (std::exchange(_isReached[portal.passage], true)) {
            continue;
        }

        NavmeshAStarNode next = from;
        next.parent = record;
        next.portal = &portal;
        const bool isLeftInside = CrossY(from.leftCorner, portal.left - from.origin) >= 0.0f;
        const bool isRightInside = CrossY(from.rightCorner, portal.right - from.origin) <= 0.0f;
        if (isLeftInside != isRightInside) {
            next.origin = isLeftInside ? from.portal->right : from.portal->left;
            next.remaining = Distance(_destination, next.origin);
            next.fCost = from.fCost + Distance(next.origin, from.origin) - from.remaining + next.remaining;
        }
        // A portal that is wider on both sides leaves the funnel as it is.
        if (isLeftInside || isRightInside) {
            next.leftCorner = portal.left - next.origin;
            next.rightCorner = portal.right - next.origin;
        }
        AddToSortedList(next);
    }
}

void NavmeshAStar::AddArrival(int record)
{
    const NavmeshAStarNode from = _records[record];
    NavmeshAStarNode arrival = from;
    arrival.parent = record;
    arrival.portal = nullptr;

    const Vector3 onwards = _destination - from.origin;
    const bool isWithinLeft = CrossY(from.leftCorner, onwards) >= 0.0f;
    const bool isWithinRight = CrossY(from.rightCorner, onwards) <= 0.0f;
    if (isWithinLeft != isWithinRight) {
        const Vector3 corner = isWithinLeft ? from.portal->right : from.portal->left;
        arrival.fCost = from.fCost + Distance(corner, from.origin) + Distance(corner, _destination) - from.remaining;
    }
    AddToSortedList(arrival);
}

Corridor NavmeshAStar::FindPath(int start, int end, int finalRecord) const
{
    constexpr size_t USUAL_LENGTH = 32;
    Corridor corridor;
    corridor.reserve(USUAL_LENGTH);
    for (int record = finalRecord; corridor.empty() || corridor.back() != start; record = _records[record].parent) {
        const Portal* portal = _records[record].portal;
        corridor.push_back(portal ? portal->from : end);
    }
    std::ranges::reverse(corridor);
    return corridor;
}

} // namespace Quillon
