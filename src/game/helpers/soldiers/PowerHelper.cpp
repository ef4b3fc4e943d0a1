/*
 * Works out a weapon's damage over one full cycle, which is emptying the magazine, pausing between
 * bursts and reloading.
 */
#include "game/helpers/soldiers/PowerHelper.h"

#include "game/data/weapons/WeaponConfig.h"

namespace Halberd::PowerHelper {

float GetTotalTime(const WeaponConfig& weapon)
{
    const float time = weapon.reloadDuration + static_cast<float>(weapon.magazineSize) / weapon.shootPerSecond;
    if (weapon.bulletLimit == 0) {
        return time;
    }

    // Pauses fall between bursts only: a magazine of 30 with a limit of 10 has three bursts and
    // two pauses.
    const int breakCount = weapon.magazineSize / weapon.bulletLimit - 1;
    return time + weapon.breakDuration * static_cast<float>(breakCount);
}

float GetTimePerShot(const WeaponConfig& weapon)
{
    return GetTotalTime(weapon) / static_cast<float>(weapon.magazineSize);
}

float GetBulletDamage(float bsDmg, const WeaponConfig& weapon)
{
    return weapon.damage * bsDmg / static_cast<float>(weapon.magazineSize);
}

float GetDPS(float bsDmg, const WeaponConfig& weapon)
{
    const float criticalFactor = weapon.criticalPower * weapon.criticalChance + 1;
    // The damage here belongs to the whole magazine, which is why it is divided by the whole
    // cycle's time.
    return weapon.accuracy * (weapon.damage * bsDmg) * (weapon.armorPenetration + 1) * criticalFactor /
           GetTotalTime(weapon);
}

} // namespace Halberd::PowerHelper
