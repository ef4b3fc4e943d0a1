/*
 * Computes a soldier's stats and power from level, rank, gear and buffs, and keeps the state of
 * the gear slots. UpdateStat sums the gear bonuses, runs ComputeStat for each battle stat,
 * optionally hands the result to UpdatePower, and applies the buffs last. The stats go to the
 * caller's Stat, while the power is stored in the progression. The gear level selects the slot
 * list, the grade modifiers and the meaning of the bits in `slotEquipped`, so level and bits have
 * to change together.
 */
#include "game/data/soldiers/SoldierProgression.h"

#include "base/containers/Lists.h"
#include "base/text/Numbers.h"
#include "game/data/SyncMarks.h"
#include "game/data/effects/Buff.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/stats/StatFormulas.h"
#include "game/helpers/logs/StatsConditionalLogger.h"
#include "game/helpers/soldiers/PowerHelper.h"

#include <fmt/format.h>

#include <cmath>

namespace Halberd {
namespace {

// One set bit for each slot: 4 slots would give 0b1111, which is 15.
constexpr int ALL_SLOTS_EQUIPPED = (1 << GearsConfigModel::GEAR_SLOT_COUNT) - 1;

/// The sum of (1 + growth)^i for i from 1 to the level.
float GrowthFactor(float growth, float level)
{
    // The closed form below divides by the growth. Without growth each term is 1, so the sum is
    // the level itself.
    if (growth == 0) {
        return level;
    }
    // The geometric series from 0 to the level, less its first term. Growth 0.1 at level 2 gives
    // (1.331 - 1) / 0.1 - 1 = 2.31, which is 1.1 + 1.21.
    return (std::pow(1 + growth, level + 1) - 1) / growth - 1;
}

} // namespace

void SoldierProgression::Describe(TypeBuilder<SoldierProgression>& type)
{
    type.Mark(SyncProperty());
    type.Field("soldierId", &Self::soldierId);
    type.Field("soldierLevel", &Self::soldierLevel);
    type.Field("rank", &Self::rank);
    type.Field("gearLevel", &Self::gearLevel);
    type.Field("xp", &Self::xp);
    type.Field("selectedWeaponId", &Self::selectedWeaponId);
    type.Field("slotEquipped", &Self::slotEquipped);
    type.Field("power", &Self::power);
    type.Field("unlockables", &Self::unlockables);
    type.Field("unlocked", &Self::unlocked);
    type.Field("selectedWeaponTier", &Self::selectedWeaponTier);
    type.Field("ownRank", &Self::ownRank);
    type.Field("ownUnlocked", &Self::ownUnlocked);
    type.Field("guildRank", &Self::guildRank);
}

SoldierProgression::SoldierProgression(const SoldierConfig& config) : soldierId(config.id) {}

void SoldierProgression::Copy(const SoldierProgression& source, SoldierProgression& destination)
{
    destination.soldierId = source.soldierId;
    destination.rank = source.rank;
    destination.soldierLevel = source.soldierLevel;
    destination.unlocked = source.unlocked;
    destination.gearLevel = source.gearLevel;
    destination.xp = source.xp;
    destination.power = source.power;
    destination.slotEquipped = source.slotEquipped;
    destination.selectedWeaponId = source.selectedWeaponId;
    AddRange(destination.unlockables, source.unlockables);
}

float SoldierProgression::ComputeStat(float battleStatBase, float battleStatMod, int soldierLevel,
                                      float battleStatRankCalc, float battleStatGradeCalc, float gearBonus)
{
    const float growthFactor = GrowthFactor(battleStatMod, static_cast<float>(soldierLevel));
    // Rank and grade add to each other before they multiply, and gear stays outside the product,
    // so no level scales it. Base 10, growth factor 2.31, rank 0.5, grade 0.5 and gear 5 give 2 *
    // 10 * 2.31 + 5 = 51.2.
    return (battleStatRankCalc + 1 + battleStatGradeCalc) * battleStatBase * growthFactor + gearBonus;
}

void SoldierProgression::UpdateStat(Stat& calculatedStat, const SoldierConfig& soldierConfig,
                                    std::span<const Ref<Buff>> buffs, bool updatePower)
{
    UpdateStat(calculatedStat, soldierConfig, buffs, updatePower, Global<StatFormulas>());
}

void SoldierProgression::UpdatePower(const Stat& calculatedStat, const SoldierConfig& soldierConfig)
{
    UpdatePower(calculatedStat, soldierConfig, Global<StatFormulas>());
}

void SoldierProgression::UpdateStat(Stat& calculatedStat, const SoldierConfig& soldierConfig,
                                    std::span<const Ref<Buff>> buffs, bool updatePower, const StatFormulas& formulas)
{
    const Stat gearBonuses = SumGearBonuses(soldierConfig);
    // Ranks count from 1 and the list from 0, so rank 1 reads entry 0. The subtraction is done in
    // 64 bits, where it cannot overflow.
    const float rankMod = At(formulas.rankToRankMod, int64_t(rank) - 1);
    const StatFormulas::GradeMods& gradeMods = At(formulas.gradeToGradMod, gearLevel);

    LOG_STAT(InitSoldierStatsLog());
    LOG_STAT(AppendLineToSoldierStatsLog(fmt::format("{} at level {}, rank {}, gear level {}",
                                                     soldierConfig.EditorName(), soldierLevel, rank, gearLevel)));
    for (const StatType stat : Stat::BATTLE_STAT_IDS) {
        // Base and growth come out of the same Stat that receives the results. If its bases are 0,
        // nothing but the gear bonuses remains.
        const float base = calculatedStat[Stat::BaseId(stat)];
        const float growth = calculatedStat[Stat::ModId(stat)];
        const float gradeMod = At(gradeMods, Stat::GradeModIndex(stat));
        calculatedStat[stat] = ComputeStat(base, growth, soldierLevel, rankMod, gradeMod, gearBonuses[stat]);
        LOG_STAT(AppendLineToSoldierStatsLog(fmt::format("{} = {}", EnumName(stat), calculatedStat[stat])));
    }
    LOG_STAT(AppendGearBonusToSoldierStatsLog(StatsConditionalLogger::BattleStatValues(gearBonuses)));

    if (updatePower) {
        UpdatePower(calculatedStat, soldierConfig, formulas);
    }

    for (const Ref<Buff>& buff : buffs) {
        float& value = calculatedStat[buff->StatIndex()];
        // The flat part is added first and is then scaled too: 100 with +10 and 0.2 becomes 132. A
        // further buff on the same stat starts from 132, so the order of the buffs can change the
        // result.
        value = (value + buff->statFlatValue) * (1 + buff->statPercentValue);
    }
}

void SoldierProgression::UpdatePower(const Stat& calculatedStat, const SoldierConfig& soldierConfig,
                                     const StatFormulas& formulas)
{
    const OrderedMap<int, float>& powerMods = formulas.battleStatIdToPowerMod;

    float sum = 0;
    for (const StatType stat : Stat::BATTLE_STAT_IDS) {
        // A battle stat without a power modifier adds nothing.
        sum += calculatedStat[stat] * powerMods.GetOr(static_cast<int>(stat), 0);
        LOG_STAT(AppendPowerRatingCalculationToSoldierStatsLog(calculatedStat, static_cast<int>(stat), powerMods));
    }
    // A selected weapon that is not among the soldier's own adds no damage term, and this is no
    // error. That covers the default id 0 as long as no weapon has it.
    if (const Ref<WeaponConfig>* weapon = soldierConfig.idToWeapons.Find(selectedWeaponId)) {
        sum += PowerHelper::GetDPS(calculatedStat.bsDmg, **weapon) * powerMods.At(StatFormulas::DPS_MOD);
    }
    if (Contains(unlockables, UnlockableType::ABILITY_PASSIVE_ONE)) {
        sum += calculatedStat.bsSkillDmg * powerMods.At(StatFormulas::ABILITY_PASSIVE_ONE_MOD);
    }
    // The fraction is cut off before the conversion, so 1234.9 counts as 1234 and not as 1235.
    power = Numbers::RoundChecked<int>(std::trunc(sum));
    LOG_STAT(AppendLineToSoldierStatsLog(fmt::format("Power = {}", power)));
    // The lines that UpdateStat gathered are printed here, so an UpdateStat without `updatePower`
    // does not print them itself.
    LOG_STAT(PrintSoldierStatsLogToEngineConsole());
}

bool SoldierProgression::IsSlotEquipped(int slot) const
{
    // `digits` is 31 for a 32-bit int, so slots 0 to 30 pass. The range is tested first because a
    // shift by a negative or too large count is undefined. With `slotEquipped` 5, slots 0 and 2
    // are equipped.
    return slot >= 0 && slot < std::numeric_limits<int>::digits && (slotEquipped & (1 << slot)) != 0;
}

bool SoldierProgression::CanUpgradeGearLevel(int maxLevel) const
{
    // Gear levels count from 0, so with 5 of them the last is 4, and 4 + 1 < 5 stops there. The
    // mask has to match exactly; one empty slot is enough to refuse.
    return gearLevel + 1 < maxLevel && slotEquipped == ALL_SLOTS_EQUIPPED;
}

// Checks nothing itself: CanUpgradeGearLevel is the test to make beforehand. The bits are cleared
// because they described the slots of the level just left.
void SoldierProgression::UpgradeModLevel()
{
    ++gearLevel;
    slotEquipped = 0;
}

Stat SoldierProgression::SumGearBonuses(const SoldierConfig& soldierConfig) const
{
    Stat sums;
    int position = 0;
    for (const GearSlotConfig& slot : soldierConfig.soldierGearLevelToSoldierGearSlotConfig.At(gearLevel)) {
        // An empty slot still counts, through its free bonuses. Several bonuses on one stat add
        // up.
        for (const StatBonus& bonus : IsSlotEquipped(position) ? slot.equippedBonuses : slot.freeBonuses) {
            sums[bonus.statId] += bonus.bonusValue;
        }
        // Advances for unequipped slots as well, since the place in the list is the number of the
        // bit.
        ++position;
    }
    return sums;
}

} // namespace Halberd
