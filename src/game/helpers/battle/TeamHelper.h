#pragma once

#include "base/Namespaces.h"
#include "base/math/Rotation.h"
#include "base/types/Enum.h"

#include <numbers>
#include <string_view>

namespace Halberd {

/// A side of the battle, or both as flags.
enum class TeamEnum
{
    BLUE = 1,
    RED = 2,
    ALL = 3,
};
ENUM_NAMES(TeamEnum, BLUE, RED, ALL)

} // namespace Halberd

/// The two sides of a battle. Blue, the player's, stands where x is positive.
namespace Halberd::TeamHelper {

inline constexpr char RED[] = "Red";
inline constexpr char BLUE[] = "Blue";

inline constexpr float HALF_ROOT_TWO = std::numbers::sqrt2_v<float> / 2;

/// A yaw of -90 degrees, which faces -x.
inline constexpr Quaternion LOOKAT_RED_TEAM{HALF_ROOT_TWO, 0.0f, -HALF_ROOT_TWO, 0.0f};

/// A yaw of 90 degrees, which faces +x.
inline constexpr Quaternion LOOKAT_BLUE_TEAM{HALF_ROOT_TWO, 0.0f, HALF_ROOT_TWO, 0.0f};

constexpr bool IsOnBlueSide(Vector3 position)
{
    return position.x > 0;
}

constexpr bool IsOnRedSide(Vector3 position)
{
    return !IsOnBlueSide(position);
}

/// The rotation with which an agent of this team faces its enemies.
constexpr Quaternion GetLookAtEnemyPosition(std::string_view teamName)
{
    return teamName == BLUE ? LOOKAT_RED_TEAM : LOOKAT_BLUE_TEAM;
}

constexpr Quaternion GetLookAtAllyPosition(std::string_view teamName)
{
    return teamName == BLUE ? LOOKAT_BLUE_TEAM : LOOKAT_RED_TEAM;
}

} // namespace Halberd::TeamHelper
