#pragma once

#include "base/math/Vector.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Quillon {

struct Region;

/// The free space above a walkable surface in one cell. The heightfield owns it, also once it has been removed, and
/// so spans and regions point at each other freely.
///
/// Directions 0 to 3 are -z, +x, +z and -x. The eight-neighbourhood goes round likewise, with the diagonals at odd ids.
struct OpenSpan
{
    static constexpr int NO_INFORMATION = -2;
    static constexpr int NEED_INIT = -1;
    static constexpr int BORDER = 0;

    /// The direction after this many quarter turns.
    static int Turn(int direction, int quarters) { return (direction + quarters) & 3; }

    bool IsNeigbours(const OpenSpan& potential, float deltaHeight, float stepHeight) const;
    int NumNeighbours() const;

    /// Whether all four neighbours exist and share its region.
    bool IsInterior() const;

    /// Two steps, or null where either is missing.
    OpenSpan* Step(int first, int second) const
    {
        return neighbours[first] ? neighbours[first]->neighbours[second] : nullptr;
    }

    /// The diagonal between this direction and the next, by either way round.
    OpenSpan* GetDiag(int diagId) const;
    OpenSpan* GetNeighbour(int neighbourhoodId) const;

    /// Takes it out of its links, its region and the heightfield.
    void Destroy();

    int x = 0;
    int z = 0;
    float floor = 0;
    float ceil = 0;

    /// The cell's lower corner. The fitting of borders moves `worldPosition`.
    Vector3 originalPosition;
    Vector3 worldPosition;

    std::array<OpenSpan*, 4> neighbours = {};
    Region* relatedRegion = nullptr;

    /// 2 for each straight step to the nearest border span, and 3 for each diagonal one.
    int borderDistance = NO_INFORMATION;
    bool isRemoved = false;

    /// Whether it is among its region's `borders`.
    bool regionBorder = false;

    /// For whichever walk is under way; false between them.
    bool isMarked = false;
};

// The tests that the steps make span after span are inlined.

inline bool OpenSpan::IsNeigbours(const OpenSpan& potential, float deltaHeight, float stepHeight) const
{
    const float sharedHeadroom = std::min(ceil, potential.ceil) - std::max(floor, potential.floor);
    return std::abs(potential.floor - floor) < stepHeight && sharedHeadroom >= deltaHeight;
}

inline int OpenSpan::NumNeighbours() const
{
    return 4 - static_cast<int>(std::ranges::count(neighbours, nullptr));
}

inline bool OpenSpan::IsInterior() const
{
    return std::ranges::all_of(neighbours,
                               [this](const OpenSpan* next) { return next && next->relatedRegion == relatedRegion; });
}

inline OpenSpan* OpenSpan::GetDiag(int diagId) const
{
    OpenSpan* diagonal = Step(diagId, Turn(diagId, 1));
    return diagonal ? diagonal : Step(Turn(diagId, 1), diagId);
}

inline OpenSpan* OpenSpan::GetNeighbour(int neighbourhoodId) const
{
    return neighbourhoodId % 2 == 0 ? neighbours[neighbourhoodId / 2] : GetDiag(neighbourhoodId / 2);
}

} // namespace Quillon
