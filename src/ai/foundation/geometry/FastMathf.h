#pragma once

#include "base/Namespaces.h"
#include "base/math/Vector.h"

namespace Quillon::FastMathf {

/// The vertical part of the cross product: positive when `v2` lies clockwise of `v1`, seen from above.
inline float CrossY(Vector3 v1, Vector3 v2)
{
    return v1.z * v2.x - v1.x * v2.z;
}

/// The arc cosine in radians, to within 0.0001 (Abramowitz and Stegun, 4.4.45). Not a number outside -1..1.
inline float Acos(float x)
{
    const float a = std::abs(x);
    const float angle = (((-0.0187293f * a + 0.0742610f) * a - 0.2121144f) * a + 1.5707288f) * std::sqrt(1.0f - a);
    return x < 0.0f ? Math::PI + (angle - 2.0f * angle) : angle;
}

} // namespace Quillon::FastMathf
