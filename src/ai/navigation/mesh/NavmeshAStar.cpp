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

    _position = position;
    _destination = destination;
    _records.clear();
    _sortedOpenList.clear();
    _isReached.assign(_mesh.NumPassages(), false);

    const float straight = Distance(destination, position);
    for (const Portal& portal : _mesh.PortalsOf(start)) {
        _isReached[portal.passage] = true;
        _records.push_back({&_position, &portal, straight, NO_PARENT, &portal});
        AddToSortedList(straight);
    }

    Waiting taken = {};
    while (!_sortedOpenList.empty()) {
        taken = _sortedOpenList.back();
        _sortedOpenList.pop_back();
        const Portal* portal = _records[taken.record].portal;
        if (!portal) {
            break;
        }
        if (portal->to == end) {
            AddArrival(taken);
        } else {
            Expand(taken);
        }
    }
    return FindPath(start, end, taken.record);
}

/// Makes the newest record wait.
void NavmeshAStar::AddToSortedList(float fCost)
{
    // A new record seldom costs much more than its parent, so its place is near the cheap end.
    size_t place = _sortedOpenList.size();
    _sortedOpenList.emplace_back();
    for (; place > 0 && _sortedOpenList[place - 1].fCost <= fCost; --place) {
        _sortedOpenList[place] = _sortedOpenList[place - 1];
    }
    _sortedOpenList[place] = {fCost, Count(_records) - 1};
}

void NavmeshAStar::Expand(Waiting taken)
{
    const NavmeshAStarNode from = _records[taken.record];
    const Vector3 apex = *from.origin;
    const Vector3 leftCorner = from.mouth->left - apex;
    const Vector3 rightCorner = from.mouth->right - apex;
    for (const Portal& portal : _mesh.PortalsOf(from.portal->to)) {
        if (std::exchange(_isReached[portal.passage], true)) {
            continue;
        }

        NavmeshAStarNode& next = _records.emplace_back(from.origin, &portal, from.remaining, taken.record, &portal);
        float fCost = taken.fCost;
        const bool isLeftInside = CrossY(leftCorner, portal.left - apex) >= 0.0f;
        const bool isRightInside = CrossY(rightCorner, portal.right - apex) <= 0.0f;
        if (isLeftInside != isRightInside) {
            next.origin = isLeftInside ? &from.portal->right : &from.portal->left;
            next.remaining = Distance(_destination, *next.origin);
            fCost = fCost + Distance(*next.origin, apex) - from.remaining + next.remaining;
        } else if (!isLeftInside) {
            // A portal that is wider on both sides leaves the funnel as it is.
            next.mouth = from.mouth;
        }
        AddToSortedList(fCost);
    }
}

void NavmeshAStar::AddArrival(Waiting taken)
{
    const NavmeshAStarNode from = _records[taken.record];
    const Vector3 apex = *from.origin;
    const bool isWithinLeft = CrossY(from.mouth->left - apex, _destination - apex) >= 0.0f;
    const bool isWithinRight = CrossY(from.mouth->right - apex, _destination - apex) <= 0.0f;

    float fCost = taken.fCost;
    if (isWithinLeft != isWithinRight) {
        const Vector3 corner = isWithinLeft ? from.portal->right : from.portal->left;
        fCost = fCost + Distance(corner, apex) + Distance(corner, _destination) - from.remaining;
    }
    _records.push_back({.parent = taken.record});
    AddToSortedList(fCost);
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
