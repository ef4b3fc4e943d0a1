#pragma once

#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/weapons/WeaponConfig.h"

namespace Halberd {

class SoldierConfig;

/// Shots a second of the animation for the weapon's family and fire type, or 1 where there is none. Throws when its
/// constant is missing.
float GetAnimationFireRate(const WeaponConfig& weapon, const ConstantsConfigModel& constants);

/// Gives each of the soldier's weapons its animation's rate and the seconds between two of its shots, which the
/// configuration's text does not hold.
void SetShootingRates(SoldierConfig& soldier, const ConstantsConfigModel& constants);

} // namespace Halberd
