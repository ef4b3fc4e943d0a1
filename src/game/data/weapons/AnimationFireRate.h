#pragma once

#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/weapons/WeaponConfig.h"

namespace Halberd {

/// Shots a second of the animation for the weapon's family and fire type, or 1 where there is none. Throws when its
/// constant is missing.
float GetAnimationFireRate(const WeaponConfig& weapon, const ConstantsConfigModel& constants);

} // namespace Halberd
