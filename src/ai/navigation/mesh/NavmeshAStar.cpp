/*
 * Searches for the corridor of polygons between two points, estimating the length of the taut path
 * as it goes. A record stands for a portal reached and holds the last turning point, the portal
 * that bounds the view from there and its parent record. GetPath lets the start's portals wait,
 * then keeps taking the cheapest record: Expand adds the portals beyond it, or AddArrival a final
 * record if it enters the end. Taking a final record ends the search, and FindPath follows the
 * parents back. The lists and the returned corridor are reused by the next call.
 */
#include "ai/navigation/mesh/NavmeshAStar.h"

#include "ai/foundation/geometry/FastMathf.h"

namespace Quillon {

using FastMathf::CrossY;
using Math::Distance;

/// Makes a new record wait.
void NavmeshAStar::Wait(int record, float fCost)
{
    // Passing a portal without a turn leaves the cost unchanged, so records that equal _tieCost go
    // into a plain queue, where the cheapest need not be looked for. Expand makes the same choice
    // on its local copies, and the two must stay alike.
    if (fCost == _tieCost) {
        _ties[_numTies++] = record;
    } else {
        AddTurn(_turns.data(), _numTurns, _cheapestTurn, {fCost, record});
    }
}

void NavmeshAStar::AddTurn(Waiting* turns, size_t& numTurns, size_t& cheapestTurn, Waiting waiting)
{
    turns[numTurns] = waiting;
    // Strictly cheaper, so that of equal costs the one added first stays the choice.
    if (numTurns == 0 || waiting.fCost < turns[cheapestTurn].fCost) {
        cheapestTurn = numTurns;
    }
    ++numTurns;
}

/// The cheapest waiting record, and of equal costs the oldest. False when none waits.
bool NavmeshAStar::TakeCheapest(Waiting& taken)
{
    const bool hasTies = _firstTie < _numTies;
    // A turn of the same cost goes first: it was stored before this became the tie cost, so it is
    // older than the ties.
    if (hasTies && (_numTurns == 0 || _turns[_cheapestTurn].fCost > _tieCost)) {
        taken = {_tieCost, _ties[_firstTie++]};
        return true;
    }
    if (_numTurns == 0) {
        return false;
    }

    taken = TakeCheapestTurn();
    if (taken.fCost != _tieCost) {
        // Cheaper than the ties, which rounding allows: they go back among the others, and stay the newest of their
        // cost. Dearer ones are taken only once no tie waits.
        for (; _firstTie < _numTies; ++_firstTie) {
            AddTurn(_turns.data(), _numTurns, _cheapestTurn, {_tieCost, _ties[_firstTie]});
        }
        _firstTie = 0;
        _numTies = 0;
        _tieCost = taken.fCost;
    }
    return true;
}

NavmeshAStar::Waiting NavmeshAStar::TakeCheapestTurn()
{
    Waiting* const turns = _turns.data();
    const size_t taken = _cheapestTurn;
    const Waiting waiting = turns[taken];

    // The others keep their order, which is the order in which they came, so that the first of the cheapest is still
    // the oldest.
    --_numTurns;
    std::copy(turns + taken + 1, turns + _numTurns + 1, turns + taken);
    size_t cheapest = 0;
    float cheapestCost = turns[0].fCost;
    for (size_t index = 1; index < _numTurns; ++index) {
        const bool isCheaper = turns[index].fCost < cheapestCost;
        cheapest = isCheaper ? index : cheapest;
        cheapestCost = isCheaper ? turns[index].fCost : cheapestCost;
    }
    _cheapestTurn = cheapest;
    return waiting;
}

void NavmeshAStar::Expand(Waiting taken)
{
    // Copied out, as the new records go into the same list.
    const NavmeshAStarNode& from = _records[taken.record];
    const Vector3* const origin = from.origin;
    const Portal* const mouth = from.mouth;
    const float remaining = from.remaining;
    const Portal& entrance = *from.portal;

    // Held in locals, which the stores into the lists cannot change, so that they stay in registers.
    std::uint32_t* const reachedIn = _reachedIn.data();
    const std::uint32_t search = _searchNumber;
    NavmeshAStarNode* const records = _records.data();
    int numRecords = _numRecords;
    int* const ties = _ties.data();
    size_t numTies = _numTies;
    const float tieCost = _tieCost;
    Waiting* const turns = _turns.data();
    size_t numTurns = _numTurns;
    size_t cheapestTurn = _cheapestTurn;

    const Vector3 apex = *origin;
    const Vector3 leftCorner = mouth->left - apex;
    const Vector3 rightCorner = mouth->right - apex;
    for (const Portal& portal : _mesh.PortalsBeyond(entrance)) {
        // Both directions across a side share a passage, so this also keeps the search from going
        // back through the entrance.
        if (reachedIn[portal.passage] == search) {
            continue;
        }
        reachedIn[portal.passage] = search;

        NavmeshAStarNode next = {origin, &portal, remaining, taken.record, &portal};
        float fCost = taken.fCost;
        const bool isLeftInside = CrossY(leftCorner, portal.left - apex) >= 0.0f;
        const bool isRightInside = CrossY(rightCorner, portal.right - apex) <= 0.0f;
        if (isLeftInside != isRightInside) {
            // With just one side inside, the path is taken to turn at the entrance, on the side
            // where the portal sticks out of the funnel. The pointer leads into the mesh's own
            // portals, not to a copy.
            next.origin = isLeftInside ? &entrance.right : &entrance.left;
            next.remaining = Distance(_destination, *next.origin);
            // The estimate from the apex is swapped for the way over the corner. With the apex at
            // (0, 0), the destination at (8, 0) and the corner at (4, 3), a cost of 8 becomes 8 +
            // 5 - 8 + 5 = 10.
            fCost = fCost + Distance(*next.origin, apex) - remaining + next.remaining;
        } else if (!isLeftInside) {
            // A portal that is wider on both sides leaves the funnel as it is.
            next.mouth = mouth;
        }

        records[numRecords] = next;
        if (fCost == tieCost) {
            ties[numTies++] = numRecords;
        } else {
            AddTurn(turns, numTurns, cheapestTurn, {fCost, numRecords});
        }
        ++numRecords;
    }
    _numRecords = numRecords;
    _numTies = numTies;
    _numTurns = numTurns;
    _cheapestTurn = cheapestTurn;
}

const Corridor& NavmeshAStar::GetPath(Vector3 position, Vector3 destination, int start, int end)
{
    if (start == end || _mesh.PortalsOf(start).empty()) {
        _corridor.assign(1, start);
        return _corridor;
    }

    // Kept in a member because the first records point to it as their origin.
    _position = position;
    _destination = destination;
    // Expand writes without checking bounds, so the lists need room beforehand for the start's
    // portals, for one record of each passage reached later and for the arrivals.
    const size_t mostRecords = _mesh.PortalsOf(start).size() + 2 * size_t(_mesh.NumPassages());
    if (_records.size() < mostRecords) {
        _records.resize(mostRecords);
        _ties.resize(mostRecords);
        _turns.resize(mostRecords);
    }
    _numRecords = 0;
    _numTurns = 0;
    _firstTie = 0;
    _numTies = 0;
    // A new number makes the marks of earlier searches stale without clearing them. When it wraps
    // to 0, or the number of passages differs, the marks are reset to 0, which no search uses as
    // its number.
    if (_reachedIn.size() != size_t(_mesh.NumPassages()) || ++_searchNumber == 0) {
        _reachedIn.assign(_mesh.NumPassages(), 0);
        _searchNumber = 1;
    }

    const float straight = Distance(destination, position);
    _tieCost = straight;
    for (const Portal& portal : _mesh.PortalsOf(start)) {
        _reachedIn[portal.passage] = _searchNumber;
        Wait(AddRecord({&_position, &portal, straight, NO_PARENT, &portal}), straight);
    }

    Waiting taken = {};
    // If nothing waits any more, taken still holds the last record, and the corridor stops at the
    // polygon which that record's portal leaves, short of the end.
    while (TakeCheapest(taken)) {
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
    // The arrival waits like other records, since a cheaper route may still be open.
    Wait(AddRecord({.parent = taken.record}), fCost);
}

const Corridor& NavmeshAStar::FindPath(int start, int end, int finalRecord)
{
    _corridor.clear();
    // A final record has no portal and yields the end; others yield the polygon they leave.
    // Reaching the start stops the loop before NO_PARENT could be used as an index.
    for (int record = finalRecord; _corridor.empty() || _corridor.back() != start; record = _records[record].parent) {
        const Portal* portal = _records[record].portal;
        _corridor.push_back(portal ? portal->from : end);
    }
    std::ranges::reverse(_corridor);
    return _corridor;
}

} // namespace Quillon
