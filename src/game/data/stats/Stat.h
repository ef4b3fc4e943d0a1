#pragma once

#include "game/data/stats/StatType.h"

#include <array>

namespace Halberd {

/// A soldier's numbers, by name or by slot. A flag, such as an immunity, is set when it is not 0.
struct Stat
{
    static constexpr int STAT_COUNT = 72;

    /// The stats that grow with level, rank and gear.
    static constexpr std::array BATTLE_STAT_IDS{StatType::BS_HP, StatType::BS_DMG, StatType::BS_ARMOR,
                                                StatType::BS_SKILL_DMG, StatType::BS_SKILL_ARMOR};

    /// The columns of a row of grade modifiers.
    static constexpr int GRADE_MOD_OFFENSE_INDEX = 0;
    static constexpr int GRADE_MOD_DEFENSE_INDEX = 1;
    static constexpr int GRADE_MOD_SKILL_INDEX = 2;

    /// The slots of a battle stat's base value and growth modifier, and its column among the grade modifiers.
    static constexpr int BaseId(StatType battleStat) { return static_cast<int>(battleStat) + 1; }
    static constexpr int ModId(StatType battleStat) { return static_cast<int>(battleStat) + 2; }
    static int GradeModIndex(StatType battleStat);

    /// How screens show a stat. The base, modifier and weapon slots have no number of decimals.
    static bool IsPercentage(StatType stat);
    static std::optional<int> Decimals(StatType stat);

    /// Throws IndexError for a slot that does not exist.
    float& operator[](int slot);
    float operator[](int slot) const;
    float& operator[](StatType stat) { return (*this)[static_cast<int>(stat)]; }
    float operator[](StatType stat) const { return (*this)[static_cast<int>(stat)]; }

    bool operator==(const Stat&) const = default;

    float bsHp = 0;
    float bsHpBase = 0;
    float bsHpMod = 0;
    float bsDmg = 0;
    float bsDmgBase = 0;
    float bsDmgMod = 0;
    float bsArmor = 0;
    float bsArmorBase = 0;
    float bsArmorMod = 0;
    float bsSkillDmg = 0;
    float bsSkillDmgBase = 0;
    float bsSkillDmgMod = 0;
    float bsSkillArmor = 0;
    float bsSkillArmorBase = 0;
    float bsSkillArmorMod = 0;

    float wsWeaponDmg = 0;
    float wsReload = 0;
    float wsRateOfFire = 0;
    float wsAccuracy = 0;
    float wsBurstLimit = 0;
    float wsBreakTime = 0;
    float wsAmmo = 0;
    float wsCritBullets = 0;
    float wsArmorPen = 0;
    float wsCritPower = 0;
    float wsCritChance = 0;

    float damageToMovingTarget = 0;
    float damageToCrowdControlledTarget = 0;
    float weaponCanMoveWhileShoot = 0;
    float attackingLayerDamagePercent = 0;
    float aoeDamageAugmentation = 0;
    float lifesteal = 0;
    float criticalDamageReduction = 0;
    float damageReduction = 0;

    float immuneToBlind = 0;
    float immuneToRoot = 0;
    float immuneToSilence = 0;
    float immuneToStun = 0;
    float immuneToHemorrhage = 0;
    float immuneToBurn = 0;
    float immuneToInvincible = 0;
    float immuneToHack = 0;
    float immuneToTaunt = 0;
    float immuneToStealth = 0;
    float aoeDamageReduction = 0;
    float immuneToFear = 0;
    float immuneToNegativeEffects = 0;

    float weaponDamageReduction = 0;
    float abilityDamageReduction = 0;
    float gunDamageReduction = 0;
    float sgDamageReduction = 0;
    float sniperDamageReduction = 0;
    float arDamageReduction = 0;
    float lmgDamageReduction = 0;
    float smgDamageReduction = 0;
    float immuneToSynchronizedFire = 0;

    float coverResistance = 0;
    float healReceived = 0;
    float shieldReceived = 0;
    float threatAsTarget = 0;
    float threat = 0;
    float weaponCurrentMagazineSize = 0;
    float abilityCooldown = 0;
    float tenacity = 0;
    float potency = 0;
    float focusMin = 0;
    float focusMax = 0;
    float maxRange = 0;
    float crowdControlledDuration = 0;
    float crowdControlDuration = 0;
    float immuneToDaze = 0;
    float immuneToWeaken = 0;

    /// The layers against which `attackingLayerDamagePercent` applies.
    uint64_t attackingLayerMask = 0;
};

} // namespace Halberd
