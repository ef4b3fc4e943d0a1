#pragma once

#include "base/math/Vector.h"

namespace Engine {

/// One of the two directions of a rectangle.
enum class Axis
{
    HORIZONTAL,
    VERTICAL
};

inline constexpr Axis BOTH_AXES[] = {Axis::HORIZONTAL, Axis::VERTICAL};

constexpr float Along(Axis axis, Vector2 vector)
{
    return axis == Axis::HORIZONTAL ? vector.x : vector.y;
}

/// The vector with one component replaced.
constexpr Vector2 With(Vector2 vector, Axis axis, float value)
{
    return axis == Axis::HORIZONTAL ? Vector2(value, vector.y) : Vector2(vector.x, value);
}

} // namespace Engine
