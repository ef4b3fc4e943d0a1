#pragma once

#include "ai/foundation/geometry/Polygon.h"
#include "ai/navigation/mesh/PolygonLocator.h"

#include <span>

namespace Quillon {

template <class T>
class Graph;

/// A way out of a polygon into a neighbour.
struct Portal
{
    /// The ends of the shared side, as seen when looking out through it.
    Vector3 left;
    Vector3 right;
    /// The polygon that is left and the one that is entered.
    int from;
    int to;
    /// The same for both directions, from 0 up to FlatNavmesh::NumPassages.
    int passage;
    int inputArcId;
    int outputArcId;
    float weight;
    /// Where the portals out of `to` begin and end, so that a search can go on without looking them up.
    int firstOnward;
    int endOnward;
};

/// The polygons that a path crosses, in walking order.
using Corridor = std::vector<int>;

/// A graph of polygons copied into plain arrays, which is what the searches run on. A polygon is known here by the
/// number of its slot in the graph. Later changes to the graph are not seen.
class FlatNavmesh
{
public:
    /// Throws FormatError if an edge leaves the graph or does not name a side of its polygon.
    explicit FlatNavmesh(const Graph<Polygon>& graph);

    /// Counts empty slots too, which hold no polygon and have no portals.
    int NumSlots() const { return static_cast<int>(_polygons.size()); }
    int NumPassages() const { return _numPassages; }

    const Polygon& PolygonAt(int polygon) const { return *_polygons[polygon]; }

    /// In the order of the node's edges.
    std::span<const Portal> PortalsOf(int polygon) const
    {
        return {_portals.data() + _firstPortal[polygon], _portals.data() + _firstPortal[polygon + 1]};
    }

    /// The portals out of the polygon that `portal` enters.
    std::span<const Portal> PortalsBeyond(const Portal& portal) const
    {
        return {_portals.data() + portal.firstOnward, _portals.data() + portal.endOnward};
    }

    /// Throws ArgumentError if the two are not neighbours.
    const Portal& PortalBetween(int from, int to) const;

    /// The first polygon that holds the position, or else the one with the nearest side. NO_POLYGON for an empty mesh.
    int FindNearest(Vector3 position) const { return _locator.FindNearest(position); }
    bool IsPointInside(Vector3 position) const { return _locator.FindContaining(position) != NO_POLYGON; }

private:
    void AddPortals(const Graph<Polygon>& graph, int polygon);
    int PassageBetween(int from, int to);

    std::vector<Ref<Polygon>> _polygons;
    PolygonLocator _locator;
    std::vector<Portal> _portals;
    /// Where each polygon's portals begin, and lastly where they all end.
    std::vector<int> _firstPortal = {0};
    int _numPassages = 0;
};

} // namespace Quillon
