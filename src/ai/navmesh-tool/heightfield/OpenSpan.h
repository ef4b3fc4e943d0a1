#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Quillon {

/// The free space above a walkable surface in one cell. The heightfield owns it, also once it has been removed.
///
/// Directions 0 to 3 are -z, +x, +z and -x. The eight-neighbourhood goes round likewise, with the diagonals at odd ids.
///
/// Linked spans lie in one array, which keeps them in place: a link is the distance to its neighbour within it, which
/// the heightfield keeps within 16 bits. The steps walk the spans through their links, all over the heightfield, so a
/// span holds only what those walks read, and four fill a cache line: its links, its border distance, and its region
/// as an id of the `RegionSet`. Its heights and its cell lie in arrays of the heightfield beside the spans, and its
/// position in the world in the regions' `SpanPositions`, which give its cell too.
struct alignas(16) OpenSpan
{
    /// Border distances before the distance field gives them.
    static constexpr int NO_INFORMATION = -2;
    static constexpr int NEED_INIT = -1;
    static constexpr int BORDER = 0;

    /// The region id of a span that no region holds.
    static constexpr uint16_t NO_REGION = UINT16_MAX;

    /// The farthest that a link reaches within the array.
    static constexpr int MAX_LINK = INT16_MAX;

    /// The direction after this many quarter turns.
    static int Turn(int direction, int quarters) { return (direction + quarters) & 3; }

    int NumNeighbours() const;

    /// Whether all four neighbours exist and share its region.
    bool IsInterior() const;

    /// Null where there is none.
    OpenSpan* Neighbour(int direction) const
    {
        const int link = _links[direction];
        return link == NO_LINK ? nullptr : const_cast<OpenSpan*>(this) + link;
    }

    /// In the order of the directions.
    std::array<OpenSpan*, 4> Neighbours() const { return {Neighbour(0), Neighbour(1), Neighbour(2), Neighbour(3)}; }

    /// One side of the link only. The neighbour lies in the same array, or is null.
    void SetNeighbour(int direction, OpenSpan* neighbour)
    {
        _links[direction] = neighbour ? static_cast<int16_t>(neighbour - this) : NO_LINK;
    }

    bool HasNeighbour(int direction) const { return _links[direction] != NO_LINK; }

    /// Asks for its neighbours' cache lines, ahead of a walk that reads them. A missing link asks for its own line,
    /// which costs nothing and spares a branch for each side.
    void FetchNeighbours() const
    {
        for (const int16_t link : _links) {
            __builtin_prefetch(this + link);
        }
    }

    /// Two steps, or null where either is missing.
    OpenSpan* Step(int first, int second) const
    {
        const OpenSpan* next = Neighbour(first);
        return next ? next->Neighbour(second) : nullptr;
    }

    /// The diagonal between this direction and the next, by either way round.
    OpenSpan* GetDiag(int diagId) const;
    OpenSpan* GetNeighbour(int neighbourhoodId) const;

    bool HasRegion() const { return regionId != NO_REGION; }

    /// Takes it out of its links and the heightfield. It belongs to no region by then.
    void Destroy();

    /// 2 for each straight step to the nearest border span, and 3 for each diagonal one; `BORDER` on the border.
    /// `NO_INFORMATION` until the borders are found. Within 16 bits: a border lies no more straight steps away than the
    /// edge of the volume along its shorter side, which the settings' count of cells keeps within 4,000.
    int16_t borderDistance = NO_INFORMATION;

    /// That of its region, if any.
    uint16_t regionId = NO_REGION;

    bool isRemoved : 1 = false;

    /// Whether it is among its region's `borders`.
    bool regionBorder : 1 = false;

    /// For whichever walk is under way; false between them.
    bool isMarked : 1 = false;

private:
    /// A span is never its own neighbour.
    static constexpr int16_t NO_LINK = 0;

    std::array<int16_t, 4> _links = {};
};
static_assert(sizeof(OpenSpan) == 16, "four open spans fill one cache line");

// The tests that the steps make span after span are inlined.

inline int OpenSpan::NumNeighbours() const
{
    return static_cast<int>(std::ranges::count_if(_links, [](int16_t link) { return link != NO_LINK; }));
}

inline bool OpenSpan::IsInterior() const
{
    return std::ranges::all_of(Neighbours(),
                               [this](const OpenSpan* next) { return next && next->regionId == regionId; });
}

inline OpenSpan* OpenSpan::GetDiag(int diagId) const
{
    OpenSpan* diagonal = Step(diagId, Turn(diagId, 1));
    return diagonal ? diagonal : Step(Turn(diagId, 1), diagId);
}

inline OpenSpan* OpenSpan::GetNeighbour(int neighbourhoodId) const
{
    return neighbourhoodId % 2 == 0 ? Neighbour(neighbourhoodId / 2) : GetDiag(neighbourhoodId / 2);
}

using SpanList = std::vector<OpenSpan*>;

/// How far ahead of a walk down a list of spans its spans are fetched: about as many as the processor has loads from
/// memory under way.
constexpr size_t FETCH_AHEAD = 16;

/// For a walk that passes most of its spans in a few instructions: fetched `FETCH_AHEAD` places on, a span would
/// arrive after its turn.
constexpr size_t FETCH_FAR_AHEAD = 64;

/// For a walk down a list of spans that reads each one's neighbours: the spans of such lists lie all over the
/// heightfield, and on a large floor a span was last read a whole step before, so the walk waits on each. Fetches the
/// span `ahead` places on, and the neighbours of the one half as far, whose links have arrived by then.
inline void FetchAhead(const SpanList& spans, size_t index, size_t ahead = FETCH_AHEAD)
{
    if (index + ahead < spans.size()) {
        __builtin_prefetch(spans[index + ahead]);
    }
    if (index + ahead / 2 < spans.size()) {
        spans[index + ahead / 2]->FetchNeighbours();
    }
}

} // namespace Quillon
