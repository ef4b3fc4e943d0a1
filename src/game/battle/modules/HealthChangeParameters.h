#pragma once

#include <cstdint>
#include <variant>

namespace Halberd {

/// What a weapon hit tells the mitigation: a shot, or the damage node for a normal damage.
struct WeaponHitParameters
{
    /// The bullets of a magazine: the damage is for a whole magazine.
    int32_t magazineSize = 0;
    float armorPenetration = 0;
    uint32_t weaponFamilyId = 0;

    /// Positive, before the attacker's damage stat and critical multiplier.
    float rawDamage = 0;
};

/// What an ability hit tells the mitigation.
struct AbilityHitParameters
{
    float modifier = 1;
    float potency = 0;
};

/// What each tick of a health effect tells the mitigation.
struct OverTimeParameters
{
    float modifier = 1;
    float potency = 0;

    /// Of the whole effect, in seconds.
    float duration = 0;
};

/// The extra data of a health change. Heals, reflected damage, lifesteal and scripted changes carry none.
using HealthChangeParameters =
    std::variant<std::monostate, WeaponHitParameters, AbilityHitParameters, OverTimeParameters>;

} // namespace Halberd
