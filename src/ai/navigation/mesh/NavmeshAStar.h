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

    /// Begins with `start`, and stops short of `end` when there is no way to it. The corridor is the search's own, and
    /// holds until the next search.
    const Corridor& GetPath(Vector3 position, Vector3 destination, int start, int end);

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

    int AddRecord(const NavmeshAStarNode& record)
    {
        _records[_numRecords] = record;
        return _numRecords++;
    }
    void Wait(int record, float fCost);
    /// Given the list in pieces, so that the expansion can keep them in registers.
    static void AddTurn(Waiting* turns, size_t& numTurns, size_t& cheapestTurn, Waiting waiting);
    [[gnu::always_inline]] bool TakeCheapest(Waiting& taken);
    /// Out of line, as the search's loop seldom needs it.
    [[gnu::noinline]] Waiting TakeCheapestTurn();
    /// Inlined into the search's loop, where its own call and saved registers took a tenth of the search.
    [[gnu::always_inline]] void Expand(Waiting taken);
    void AddArrival(Waiting taken);
    const Corridor& FindPath(int start, int end, int finalRecord);

    const FlatNavmesh& _mesh;
    Vector3 _position;
    Vector3 _destination;
    /// The first `_numRecords`. Sized for the most that a search can make, which is one for each portal of the start,
    /// one for each passage reached and one for each arrival, so that adding one is a plain store.
    std::vector<NavmeshAStarNode> _records;
    int _numRecords = 0;
    /// The records from `_firstTie` up to `_numTies`, oldest first, that cost exactly `_tieCost`, the cost of the
    /// record taken last. A corridor that does not turn keeps its cost, so on open ground most new records are queued
    /// here in one step; the others that cost as much are older, and are taken before them. Sized as the records are.
    std::vector<int> _ties;
    size_t _firstTie = 0;
    size_t _numTies = 0;
    float _tieCost = 0.0f;
    /// The other waiting records, the first `_numTurns`, unsorted and in the order in which they came, and the first
    /// of the cheapest among them. Most of them wait until the search ends, so they are looked through only when one
    /// is taken. Sized as the records are.
    std::vector<Waiting> _turns;
    size_t _numTurns = 0;
    size_t _cheapestTurn = 0;
    /// The number of the search in which each passage got a record, waiting or expanded, so that nothing needs
    /// clearing between searches.
    std::vector<std::uint32_t> _reachedIn;
    Corridor _corridor;
    std::uint32_t _searchNumber = 0;
};

} // namespace Quillon
