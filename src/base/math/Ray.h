#pragma once

#include "base/math/Vector.h"

namespace Base {

/// A half-line. The constructor makes the direction a unit vector.
struct Ray
{
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(Vector3 start, Vector3 towards) : origin(start), direction(Math::Normalize(towards)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Base
