#pragma once

#include <algorithm>

namespace Quillon {

/// A run of occupied space in one column. Heights are those of the world.
struct SolidSpan
{
    bool Mergeable(const SolidSpan& other, float spanMergeDelta) const;

    /// The top, and with it the slope, is that of the higher of the two; of two level with each other, the gentler.
    void Merge(const SolidSpan& other);

    float floor = 0;
    float ceil = 0;

    /// The height at which the mesh passes over this span.
    float yposition = 0;

    /// The upward part of the top's unit normal, all that the slope limit reads of it: 1 for a level top, and 0 for an
    /// obstacle's, which no slope limit accepts.
    float normalDot = 1;
};

// Inlined: every voxel added is tested against the spans of its cell, and most are merged.

inline bool SolidSpan::Mergeable(const SolidSpan& other, float spanMergeDelta) const
{
    const SolidSpan& upper = ceil >= other.ceil ? *this : other;
    const SolidSpan& lower = ceil >= other.ceil ? other : *this;
    return upper.floor - lower.ceil <= spanMergeDelta || upper.floor <= lower.floor;
}

inline void SolidSpan::Merge(const SolidSpan& other)
{
    const bool keepsTop = ceil != other.ceil ? ceil > other.ceil : normalDot > other.normalDot;
    if (!keepsTop) {
        normalDot = other.normalDot;
    }
    floor = std::min(floor, other.floor);
    ceil = std::max(ceil, other.ceil);
    yposition = std::max(yposition, other.yposition);
}

} // namespace Quillon
