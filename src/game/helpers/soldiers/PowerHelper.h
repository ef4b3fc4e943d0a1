#pragma once

#include "game/data/stats/StatType.h"

namespace Halberd {
class WeaponConfig;
}

/// The figures of a weapon, for the power rating and the weapon screens. `bsDmg` is the soldier's damage stat.
namespace Halberd::PowerHelper {

/// The seconds that it takes to fire a magazine and to reload.
float GetTotalTime(const WeaponConfig& weapon);
float GetTimePerShot(const WeaponConfig& weapon);
float GetBulletDamage(float bsDmg, const WeaponConfig& weapon);
float GetDPS(float bsDmg, const WeaponConfig& weapon);

/// The info sheet passes each stat through here before showing it. None needs adjusting at present.
constexpr float AdjustedStat(float value, StatType /*stat*/)
{
    return value;
}

} // namespace Halberd::PowerHelper
