/*
 * Measures recomputing a soldier's stats with no buffs and with ten, and counts the allocations
 * made on the way. The formulas, the geared soldier, the buffs and the progression are prepared
 * once, and each iteration then starts again from the soldier's raw stats.
 */
#include "game/data/effects/Buff.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/stats/StatFormulas.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "support/AllocationCount.h"

#include <benchmark/benchmark.h>

namespace Halberd {
namespace {

Ref<SoldierConfig> MakeGearedSoldier()
{
    const Ref<SoldierConfig> soldier = SoldierConfigHelper::GetDummyConfig(0);
    GearSlotConfig slot;
    for (const StatType stat : Stat::BATTLE_STAT_IDS) {
        soldier->rawStat[Stat::BaseId(stat)] = 100;
        soldier->rawStat[Stat::ModId(stat)] = 0.03f;
        // The one slot gathers a bonus of 5 for every battle stat, and is then used four times for
        // gear level 0.
        slot.equippedBonuses.push_back({stat, 5});
    }
    soldier->soldierGearLevelToSoldierGearSlotConfig.Set(0, {slot, slot, slot, slot});
    return soldier;
}

/// A soldier in full gear, with power and this many buffs. "allocations" should stay at zero.
void StatUpdate(benchmark::State& state)
{
    Global<StatFormulas>() = {
        .rankToRankMod = {0.1f},
        .gradeToGradMod = {{0.1f, 0.2f, 0.3f}},
        .battleStatIdToPowerMod = {{0, 0.5f}, {3, 1.0f}, {StatFormulas::DPS_MOD, 2.0f}},
    };
    const Ref<SoldierConfig> soldier = MakeGearedSoldier();
    // The buff is made once and the vector is filled with copies of that one result; an argument
    // of 0 leaves it empty.
    const std::vector buffs(state.range(0), New<Buff>(3, 1.0f, 0.1f, true, true));

    SoldierProgression progression(*soldier);
    progression.soldierLevel = 40;
    // One bit for each of the four slots set up above.
    progression.slotEquipped = 0b1111;
    progression.selectedWeaponId = soldier->idToWeapons.Keys().front();

    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = Testing::allocationCount;
        // A fresh copy each time, so that one update does not build on the last. The copy lies
        // inside the counted span too.
        Stat stat = soldier->rawStat;
        progression.UpdateStat(stat, *soldier, buffs, true);
        benchmark::DoNotOptimize(stat);
        allocations += Testing::allocationCount - before;
    }
    // The total over all iterations, not a mean, so even a single allocation shows.
    state.counters["allocations"] = static_cast<double>(allocations);
}

BENCHMARK(StatUpdate)->Arg(0)->Arg(10);

} // namespace

} // namespace Halberd
