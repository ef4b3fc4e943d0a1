/*
 * Links the numbers of StatType to the fields of Stat and holds the rules for showing a stat.
 * Access by slot goes through the SLOTS table, while IsPercentage and Decimals share one list of
 * two-decimal stats. GradeModIndex picks the column of a grade row that applies to a battle stat.
 */
#include "game/data/stats/Stat.h"

#include "base/Error.h"
#include "base/containers/Lists.h"

namespace Halberd {
namespace {

using enum StatType;

// The position in this table is the slot number, so the order must follow StatType: immuneToBlind
// is at 34, the number of StatusKind::BLIND. A battle stat must be followed by its base and its
// modifier, because BaseId and ModId add 1 and 2: bsDmg is at 3, bsDmgBase at 4 and bsDmgMod at 5.
constexpr std::array SLOTS{
    &Stat::bsHp,
    &Stat::bsHpBase,
    &Stat::bsHpMod,
    &Stat::bsDmg,
    &Stat::bsDmgBase,
    &Stat::bsDmgMod,
    &Stat::bsArmor,
    &Stat::bsArmorBase,
    &Stat::bsArmorMod,
    &Stat::bsSkillDmg,
    &Stat::bsSkillDmgBase,
    &Stat::bsSkillDmgMod,
    &Stat::bsSkillArmor,
    &Stat::bsSkillArmorBase,
    &Stat::bsSkillArmorMod,
    &Stat::wsWeaponDmg,
    &Stat::wsReload,
    &Stat::wsRateOfFire,
    &Stat::wsAccuracy,
    &Stat::wsBurstLimit,
    &Stat::wsBreakTime,
    &Stat::wsAmmo,
    &Stat::wsCritBullets,
    &Stat::wsArmorPen,
    &Stat::wsCritPower,
    &Stat::wsCritChance,
    &Stat::damageToMovingTarget,
    &Stat::damageToCrowdControlledTarget,
    &Stat::weaponCanMoveWhileShoot,
    &Stat::attackingLayerDamagePercent,
    &Stat::aoeDamageAugmentation,
    &Stat::lifesteal,
    &Stat::criticalDamageReduction,
    &Stat::damageReduction,
    &Stat::immuneToBlind,
    &Stat::immuneToRoot,
    &Stat::immuneToSilence,
    &Stat::immuneToStun,
    &Stat::immuneToHemorrhage,
    &Stat::immuneToBurn,
    &Stat::immuneToInvincible,
    &Stat::immuneToHack,
    &Stat::immuneToTaunt,
    &Stat::immuneToStealth,
    &Stat::aoeDamageReduction,
    &Stat::immuneToFear,
    &Stat::immuneToNegativeEffects,
    &Stat::weaponDamageReduction,
    &Stat::abilityDamageReduction,
    &Stat::gunDamageReduction,
    &Stat::sgDamageReduction,
    &Stat::sniperDamageReduction,
    &Stat::arDamageReduction,
    &Stat::lmgDamageReduction,
    &Stat::smgDamageReduction,
    &Stat::immuneToSynchronizedFire,
    &Stat::coverResistance,
    &Stat::healReceived,
    &Stat::shieldReceived,
    &Stat::threatAsTarget,
    &Stat::threat,
    &Stat::weaponCurrentMagazineSize,
    &Stat::abilityCooldown,
    &Stat::tenacity,
    &Stat::potency,
    &Stat::focusMin,
    &Stat::focusMax,
    &Stat::maxRange,
    &Stat::crowdControlledDuration,
    &Stat::crowdControlDuration,
    &Stat::immuneToDaze,
    &Stat::immuneToWeaken,
};
// Catches a missing or surplus entry, but not two entries that have changed places.
// attackingLayerMask is no float and has no slot.
static_assert(SLOTS.size() == Stat::STAT_COUNT);

// An entry here makes a stat both a percentage and one with two decimals.
constexpr std::array TWO_DECIMAL_STAT_IDS{DAMAGE_TO_MOVING_TARGET,
                                          DAMAGE_TO_CROWD_CONTROLLED_TARGET,
                                          AOE_DAMAGE_AUGMENTATION,
                                          LIFESTEAL,
                                          CRITICAL_DAMAGE_REDUCTION,
                                          DAMAGE_REDUCTION,
                                          AOE_DAMAGE_REDUCTION,
                                          WEAPON_DAMAGE_REDUCTION,
                                          ABILITY_DAMAGE_REDUCTION,
                                          GUN_DAMAGE_REDUCTION,
                                          SG_DAMAGE_REDUCTION,
                                          SNIPER_DAMAGE_REDUCTION,
                                          AR_DAMAGE_REDUCTION,
                                          LMG_DAMAGE_REDUCTION,
                                          SMG_DAMAGE_REDUCTION,
                                          COVER_RESISTANCE,
                                          HEAL_RECEIVED,
                                          SHIELD_RECEIVED,
                                          TENACITY,
                                          POTENCY};

} // namespace

// Armor and skill armor share the defense column with health. A base or modifier slot is not a
// battle stat and throws.
int Stat::GradeModIndex(StatType battleStat)
{
    switch (battleStat) {
    case BS_DMG:
        return GRADE_MOD_OFFENSE_INDEX;
    case BS_HP:
    case BS_ARMOR:
    case BS_SKILL_ARMOR:
        return GRADE_MOD_DEFENSE_INDEX;
    case BS_SKILL_DMG:
        return GRADE_MOD_SKILL_INDEX;
    default:
        throw ArgumentError(EnumName(battleStat) + " is not a battle stat");
    }
}

// The three stats named here are percentages with fewer decimals: THREAT_AS_TARGET has one, the
// two durations have none.
bool Stat::IsPercentage(StatType stat)
{
    return Contains(TWO_DECIMAL_STAT_IDS, stat) || stat == THREAT_AS_TARGET || stat == CROWD_CONTROLLED_DURATION ||
           stat == CROWD_CONTROL_DURATION;
}

// The exceptions must be tested before the range, which would otherwise give them 0 decimals.
// THREAT falls in the range and BS_HP is a battle stat, so both get 0; WS_CRIT_CHANCE is neither
// and gets no value.
std::optional<int> Stat::Decimals(StatType stat)
{
    if (Contains(TWO_DECIMAL_STAT_IDS, stat)) {
        return 2;
    }
    if (stat == THREAT_AS_TARGET) {
        return 1;
    }
    const bool followsWeaponStats = stat > WS_CRIT_CHANCE && static_cast<int>(stat) < STAT_COUNT;
    if (followsWeaponStats || Contains(BATTLE_STAT_IDS, stat)) {
        return 0;
    }
    return std::nullopt;
}

// The table yields a pointer to a member, which is then applied to this object, so writing to the
// result changes the named field.
float& Stat::operator[](int slot)
{
    return this->*At(SLOTS, slot);
}

float Stat::operator[](int slot) const
{
    return this->*At(SLOTS, slot);
}

} // namespace Halberd
