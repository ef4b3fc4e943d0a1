#pragma once

#include "base/Namespaces.h"
#include "base/math/Color.h"

namespace Halberd::GameplayConfigHelper {

inline constexpr int SOLDIER_RANK_OFFSET = 0;
inline constexpr float ALPHA_LEVEL_LOCKED = 0.4f;

/// An archetype rule of a higher priority interrupts the soldier's running abilities when it becomes active.
inline constexpr int ABILITY_PRIORITY = 5;

inline constexpr Color ABILITY_COLOR_OFFENSIVE = Color::FromBytes(229, 62, 64);
inline constexpr Color ABILITY_COLOR_DEFENSIVE = Color::FromBytes(34, 132, 229);
inline constexpr Color ABILITY_COLOR_HEAL = Color::FromBytes(0, 255, 87);

} // namespace Halberd::GameplayConfigHelper
