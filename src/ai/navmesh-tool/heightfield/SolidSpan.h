#pragma once

#include "base/math/Vector.h"

#include <algorithm>

namespace Quillon {

/// A run of occupied space in one column. Heights are those of the world.
struct SolidSpan
{
    bool Mergeable(const SolidSpan& other, float spanMergeDelta) const;

    /// The top, and with it the slope, is that of the higher of the two.
    void Merge(const SolidSpan& other);

    float floor = 0;
    float ceil = 0;

    /// The height at which the mesh passes over this span.
    float yposition = 0;

    /// The normal of the top. An obstacle's lies level, which no slope limit accepts.
    Vector3 spanNormal = Math::UP;

    float NormalDot() const { return spanNormal.y; }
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
    const bool keepsTop = ceil != other.ceil ? ceil > other.ceil : NormalDot() > other.NormalDot();
    if (!keepsTop) {
        spanNormal = other.spanNormal;
    }
    floor = std::min(floor, other.floor);
    ceil = std::max(ceil, other.ceil);
    yposition = std::max(yposition, other.yposition);
}

} // namespace Quillon
