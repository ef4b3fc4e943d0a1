#pragma once

#include "ai/foundation/collections/DoubleKeyDictionary.h"
#include "ai/navigation/mesh/FlatNavmesh.h"
#include "ai/navigation/search/OpenList.h"

namespace Quillon {

/// The WEB search: A* over chains of straight legs from polygon corner to polygon corner. Each leg is weighted by the
/// edge that it crosses.
class NavmeshWebAStar
{
public:
    /// The polygons that the best chain visits, from `start` to `end`. Empty when there is no way.
    static Corridor GetPath(const FlatNavmesh& mesh, Vector3 position, Vector3 destination, int start, int end);

private:
    static constexpr int NO_RECORD = -1;
    /// The corner number of the destination itself.
    static constexpr int ARRIVAL = -1;

    /// The reaching of one corner of one polygon.
    struct NavmeshWebAStarNode
    {
        int polygon;
        int pointIndex;
        Vector3 point;
        float gCost = 0.0f;
        int parent = NO_RECORD;
        /// The portals by which a chain may go on, in the order in which they are tried.
        const Portal* leftEdge = nullptr;
        const Portal* rightEdge = nullptr;
        /// In its polygon's open list; NO_SLOT once the corner is closed.
        int slot = OpenList::NO_SLOT;
    };

    NavmeshWebAStar(const FlatNavmesh& mesh, Vector3 destination, int end);

    Corridor Search(Vector3 position, int start);
    NavmeshWebAStarNode MakeCorner(int polygon, int pointIndex, int cameFrom) const;
    void Expand(int record);
    void GoThrough(int record, const Portal& portal);
    void Offer(NavmeshWebAStarNode node, float fCost);
    int Store(const NavmeshWebAStarNode& node);
    int CloseBestNode();
    Corridor FindPath(int start, int arrival) const;

    const FlatNavmesh& _mesh;
    Vector3 _destination;
    int _end;
    std::vector<NavmeshWebAStarNode> _records;
    /// By polygon and corner.
    DoubleKeyDictionary<int, int, int> _cornerToRecord;
    /// By polygon, in the order in which they were entered, which decides between equal costs.
    OrderedMap<int, OpenList> _openLists;
};

} // namespace Quillon
