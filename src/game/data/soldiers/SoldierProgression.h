#pragma once

#include "base/types/Type.h"
#include "game/data/Unset.h"
#include "game/data/kinds/UnlockableType.h"

#include <span>

namespace Halberd {

class Buff;
class SoldierConfig;
struct Stat;
struct StatFormulas;

/// How far one player has brought one soldier, and the stats and the power that follow from it.
class SoldierProgression final : public Object
{
    DECLARE_TYPE(SoldierProgression, Object);

public:
    static void Describe(TypeBuilder<SoldierProgression>& type);

    uint32_t soldierId = 0;

    /// Whether the player owns the soldier.
    bool unlocked = false;

    /// Level and rank count from 1, the gear level (or grade) from 0.
    int soldierLevel = 1;
    int rank = 1;
    int gearLevel = 0;

    /// The experience inside the level.
    int xp = 0;

    /// A bit for each slot of the current gear level.
    int slotEquipped = 0;
    uint32_t selectedWeaponId = 0;

    /// Chooses the weapon of a soldier who is not owned.
    int selectedWeaponTier = UNSET_INT;

    /// Stale until the next UpdatePower.
    int power = 0;
    std::vector<UnlockableType> unlockables;

    /// The rank in guild wars, and beside it the standing in the player's own collection.
    int guildRank = UNSET_INT;
    int ownRank = UNSET_INT;
    bool ownUnlocked = false;

    SoldierProgression() = default;
    explicit SoldierProgression(const SoldierConfig& config);

    /// Leaves out the weapon tier and the guild war members, and adds to the destination's unlockables.
    static void Copy(const SoldierProgression& source, SoldierProgression& destination);

    /// Each level adds the previous level's gain times (1 + battleStatMod).
    static float ComputeStat(float battleStatBase, float battleStatMod, int soldierLevel, float battleStatRankCalc,
                             float battleStatGradeCalc, float gearBonus);

    /// `calculatedStat` starts as a copy of the soldier's `rawStat`. Buffs come last, so they never count as power.
    /// Allocates nothing.
    void UpdateStat(Stat& calculatedStat, const SoldierConfig& soldierConfig, std::span<const Ref<Buff>> buffs,
                    bool updatePower);
    void UpdatePower(const Stat& calculatedStat, const SoldierConfig& soldierConfig);

    /// The same with formulas of the caller's, for those that keep their own copy of the configuration.
    void UpdateStat(Stat& calculatedStat, const SoldierConfig& soldierConfig, std::span<const Ref<Buff>> buffs,
                    bool updatePower, const StatFormulas& formulas);
    void UpdatePower(const Stat& calculatedStat, const SoldierConfig& soldierConfig, const StatFormulas& formulas);

    bool IsGuildUnlocked() const { return guildRank > 0; }
    bool IsSlotEquipped(int slot) const;
    bool HasAlreadyCraftedGear() const { return gearLevel >= 1 || slotEquipped > 0; }

    /// `maxLevel` is the number of gear levels.
    bool CanUpgradeGearLevel(int maxLevel) const;
    void UpgradeModLevel();

private:
    Stat SumGearBonuses(const SoldierConfig& soldierConfig) const;
};

} // namespace Halberd
