/*
 * Searches the mesh over polygon corners, with one short-lived object for each query. Search seeds
 * the corners of the start polygon, then closes the cheapest open corner again and again and
 * expands it through its portals. GoThrough prices the corners beyond a portal and Offer files
 * them, in `_records` and in the open list of their polygon. Once the arrival record is closed,
 * FindPath follows the parents back and turns the chain into a corridor.
 */
#include "ai/navigation/mesh/NavmeshWebAStar.h"

namespace Quillon {

Corridor NavmeshWebAStar::GetPath(const FlatNavmesh& mesh, Vector3 position, Vector3 destination, int start, int end)
{
    if (start == end) {
        return {start};
    }
    return NavmeshWebAStar(mesh, destination, end).Search(position, start);
}

NavmeshWebAStar::NavmeshWebAStar(const FlatNavmesh& mesh, Vector3 destination, int end)
    : _mesh(mesh), _destination(destination), _end(end)
{
}

Corridor NavmeshWebAStar::Search(Vector3 position, int start)
{
    // The start corners are stored without an open slot, which makes them closed from the outset,
    // and are expanded at once. The first leg costs its plain length, as it crosses no edge.
    for (int pointIndex = 0; pointIndex < _mesh.PolygonAt(start).NumCorners(); ++pointIndex) {
        NavmeshWebAStarNode corner = MakeCorner(start, pointIndex, NO_POLYGON);
        corner.gCost = Math::Distance(position, corner.point);
        Expand(Store(corner));
    }

    for (int record = CloseBestNode(); record != NO_RECORD; record = CloseBestNode()) {
        // The only record ever made in the end polygon is the arrival, so the polygon number is
        // enough to recognise it.
        if (_records[record].polygon == _end) {
            return FindPath(start, record);
        }
        Expand(record);
    }
    return {};
}

NavmeshWebAStar::NavmeshWebAStarNode NavmeshWebAStar::MakeCorner(int polygon, int pointIndex, int cameFrom) const
{
    const Polygon& shape = _mesh.PolygonAt(polygon);
    NavmeshWebAStarNode corner = {polygon, pointIndex, shape.points[pointIndex]};
    for (const Portal& portal : _mesh.PortalsOf(polygon)) {
        if (portal.to == cameFrom) {
            continue;
        }
        // Corner i can leave by sides i and i + 1, wrapping at the end: corner 2 of a triangle
        // uses sides 2 and 0.
        if (portal.inputArcId == pointIndex) {
            corner.rightEdge = &portal;
        } else if (portal.inputArcId == (pointIndex + 1) % shape.NumCorners()) {
            corner.leftEdge = &portal;
        }
    }
    return corner;
}

void NavmeshWebAStar::Expand(int record)
{
    for (const Portal* portal : {_records[record].leftEdge, _records[record].rightEdge}) {
        if (portal) {
            GoThrough(record, *portal);
        }
    }
}

void NavmeshWebAStar::GoThrough(int record, const Portal& portal)
{
    // A copy, because Offer may grow `_records` and move its elements.
    const NavmeshWebAStarNode from = _records[record];
    // The estimate is taken from the corner that the leg starts at, not from the one that it reaches.
    const float hCost = Math::Distance(from.point, _destination);
    if (portal.to == _end) {
        // With a cost so far of 5, a weight of 2 and 3 units to go, the arrival is offered at 11.
        // Every way in shares this one key, so a cheaper one replaces it while it is open.
        Offer({_end, ARRIVAL, _destination, from.gCost, record}, portal.weight * hCost + from.gCost);
        return;
    }

    for (int pointIndex = 0; pointIndex < _mesh.PolygonAt(portal.to).NumCorners(); ++pointIndex) {
        NavmeshWebAStarNode corner = MakeCorner(portal.to, pointIndex, from.polygon);
        // A corner with no portal onwards is a dead end and gets no record.
        if (corner.leftEdge || corner.rightEdge) {
            corner.gCost = from.gCost + portal.weight * Math::Distance(from.point, corner.point);
            corner.parent = record;
            Offer(corner, corner.gCost + hCost);
        }
    }
}

void NavmeshWebAStar::Offer(NavmeshWebAStarNode node, float fCost)
{
    if (!_cornerToRecord.Contains(node.polygon, node.pointIndex)) {
        // The open list is given the number that Store is about to assign, so nothing may be added
        // to `_records` between the two calls.
        node.slot = _openLists.GetOrAdd(node.polygon).Add(Count(_records), fCost);
        Store(node);
        return;
    }

    NavmeshWebAStarNode& known = _records[_cornerToRecord.Get(node.polygon, node.pointIndex)];
    // Closed corners stay as they are. An open one has not been expanded, so no record names it as
    // parent and it can be overwritten whole, portals included.
    if (known.slot != OpenList::NO_SLOT && _openLists.At(node.polygon).Improve(known.slot, fCost)) {
        node.slot = known.slot;
        known = node;
    }
}

int NavmeshWebAStar::Store(const NavmeshWebAStarNode& node)
{
    const int record = Count(_records);
    _records.push_back(node);
    _cornerToRecord.Add(node.polygon, node.pointIndex, record);
    return record;
}

int NavmeshWebAStar::CloseBestNode()
{
    OpenList* bestList = nullptr;
    int bestSlot = OpenList::NO_SLOT;
    float bestCost = Math::INFINITE;
    for (auto& [polygon, list] : _openLists) {
        // The best cost so far is the limit for the next list, so a later polygon has to be
        // strictly cheaper to win.
        const int slot = list.GetBestNode(bestCost);
        if (slot != OpenList::NO_SLOT) {
            bestList = &list;
            bestSlot = slot;
            bestCost = list.CostAt(slot);
        }
    }
    if (!bestList) {
        return NO_RECORD;
    }

    const int record = bestList->Take(bestSlot);
    _records[record].slot = OpenList::NO_SLOT;
    return record;
}

/// Where the chain comes back into a polygon, the loop in between is dropped.
Corridor NavmeshWebAStar::FindPath(int start, int arrival) const
{
    Corridor corridor;
    for (int record = arrival; corridor.empty() || corridor.back() != start; record = _records[record].parent) {
        const int polygon = _records[record].polygon;
        // If the chain read backwards is 9, 4, 6, 4, 2, the second 4 removes 4 and 6 before it is
        // added, leaving 9, 4, 2 and, once reversed, 2, 4, 9.
        corridor.erase(std::ranges::find(corridor, polygon), corridor.end());
        corridor.push_back(polygon);
    }
    std::ranges::reverse(corridor);
    return corridor;
}

} // namespace Quillon
