#pragma once

#include "base/math/Vector.h"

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

} // namespace Quillon
