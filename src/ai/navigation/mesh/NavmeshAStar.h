#pragma once

#include "ai/navigation/mesh/FlatNavmesh.h"

#include <cstdint>

namespace Quillon {

/// The AREA search: A* over portals. A corridor costs the length of the string pulled taut through its portals, plus
/// the straight way from the string's last corner to the destination. Each portal is crossed once at most, and the
/// weights of edges play no part.
///
/// Keep one for a mesh, which must outlive it: it reuses its memory from search to search.
class NavmeshAStar
{
public:
    explicit NavmeshAStar(const FlatNavmesh& mesh) : _mesh(mesh) {}

    /// Begins with `start`, and stops short of `end` when there is no way to it.
    Corridor GetPath(Vector3 position, Vector3 destination, int start, int end);

private:
    static constexpr int NO_PARENT = -1;

    /// The crossing of one portal, with the funnel that leads up to it.
    struct NavmeshAStarNode
    {
        /// The funnel's apex, which is the last corner of the string.
        const Vector3* origin;
        /// The portal whose ends bound the funnel.
        const Portal* mouth;
        /// From the apex to the destination.
        float remaining;
        int parent;
        /// Null for the arrival at the destination.
        const Portal* portal;
    };

    struct Waiting
    {
        float fCost;
        int record;
    };

    void AddToSortedList(float fCost);
    void Expand(Waiting taken);
    void AddArrival(Waiting taken);
    Corridor FindPath(int start, int end, int finalRecord) const;

    const FlatNavmesh& _mesh;
    Vector3 _position;
    Vector3 _destination;
    std::vector<NavmeshAStarNode> _records;
    /// The dearest first. Of equal costs, the one that came first is taken first.
    std::vector<Waiting> _sortedOpenList;
    /// Whether each passage has a record, waiting or expanded.
    std::vector<std::uint8_t> _isReached;
};

} // namespace Quillon
