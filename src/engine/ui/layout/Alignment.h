#pragma once

#include "base/math/Vector.h"
#include "base/types/Enum.h"

namespace Engine {

/// Where something stands in a rectangle that is larger than it.
enum class Alignment
{
    UPPER_LEFT,
    UPPER_CENTER,
    UPPER_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    LOWER_LEFT,
    LOWER_CENTER,
    LOWER_RIGHT
};
ENUM_NAMES(Alignment, UPPER_LEFT, UPPER_CENTER, UPPER_RIGHT, MIDDLE_LEFT, MIDDLE_CENTER, MIDDLE_RIGHT, LOWER_LEFT,
           LOWER_CENTER, LOWER_RIGHT)

/// The share of the spare room that goes to the left (x) and above (y).
constexpr Vector2 ShareBefore(Alignment alignment)
{
    const int index = static_cast<int>(alignment);
    const int column = index % 3;
    const int row = index / 3;
    return {column * 0.5f, row * 0.5f};
}

} // namespace Engine
