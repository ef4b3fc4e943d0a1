#pragma once

#include "ai/foundation/geometry/Polygon.h"
#include "ai/foundation/graph/Graph.h"
#include "base/containers/OrderedMap.h"

#include <array>
#include <bit>

namespace Quillon {

/// A side's two ends, in its direction.
struct SideKey
{
    std::array<float, 6> ends;

    SideKey(Vector3 from, Vector3 to) : ends{from.x, from.y, from.z, to.x, to.y, to.z} {}

    bool operator==(const SideKey&) const = default;
};

/// Ends that compare equal hash alike: a zero is counted without its sign. Inlined: the mesh's building hashes a key
/// for every side of every pair of regions beside each other.
inline size_t HashKey(const SideKey& key)
{
    size_t hash = 0;
    for (const float value : key.ends) {
        hash = (hash ^ std::bit_cast<uint32_t>(value + 0.0f)) * 1099511628211u;
    }
    return hash;
}

/// Where a side lies: its polygon and its place among the polygon's sides.
struct Side
{
    int polygon;
    int index;
};

/// The polygons of a graph with their sides, found by their ends, and listed in the order of the graph's slots with the
/// ends of the side that would face each. Valid while no node is added to the graph or taken from it. Nothing is taken
/// out of it, so its sides lie in one list with an index beside it rather than in a node each.
class GraphSides
{
public:
    /// A polygon's side, with the ends of the side that would face it.
    struct Facing
    {
        Side side;
        SideKey ends;
    };

    GraphSides() = default;
    explicit GraphSides(const Graph<Polygon>& graph);

    const Side* Find(const SideKey& key) const { return _sides.Find(key); }
    /// False for a side that none of the graph's can have the ends of, as an end lies beyond its corners along x or z.
    /// Inlined: it spares the mesh's building most of its look-ups in the tables of the regions beside each region.
    bool MayHold(const SideKey& key) const
    {
        const auto within = [&](float x, float z) {
            return x >= _lowest.x && x <= _highest.x && z >= _lowest.z && z <= _highest.z;
        };
        return within(key.ends[0], key.ends[2]) && within(key.ends[3], key.ends[5]);
    }
    const Ref<GraphNode<Polygon>>& NodeOf(const Side& side) const { return _nodes[side.polygon]; }
    const std::vector<Facing>& FacingSides() const { return _facing; }
    /// Whether two sides run between the same ends the same way. The table finds the last of them.
    bool RepeatsASide() const { return _repeatsASide; }

private:
    std::vector<Ref<GraphNode<Polygon>>> _nodes;
    OrderedMap<SideKey, Side> _sides;
    std::vector<Facing> _facing;
    bool _repeatsASide = false;
    /// The least and the greatest of the corners' coordinates.
    Vector3 _lowest{Math::MAX_FLOAT};
    Vector3 _highest{-Math::MAX_FLOAT};
};

} // namespace Quillon
