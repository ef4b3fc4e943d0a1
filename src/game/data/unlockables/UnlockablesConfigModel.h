#pragma once

#include "framework/data/ConfigModel.h"
#include "game/data/unlockables/UnlockableConfig.h"

namespace Halberd {

class SoldierProgression;

/// The unlock rules. What the player has reached is in PlayerProgressionModel.
class UnlockablesConfigModel final : public ConfigModel
{
    DECLARE_TYPE(UnlockablesConfigModel, ConfigModel);

public:
    /// Builds `unlockablesByUpgradeMetric`, once both files are parsed.
    void GroupByUpgradeMetric();

    /// Everything that the metric has unlocked by the time it comes to `value`.
    std::vector<UnlockableType> GetReached(UpgradeMetric metric, int value) const;

    /// What the soldier has reached by level, then what by rank.
    std::vector<UnlockableType> GetSoldierUnlockables(const SoldierProgression& progression) const;

    void Reset() override;

    OrderedMap<UnlockableType, Ref<UnlockableConfig>> unlockablesByType;
    OrderedMap<UpgradeMetric, std::vector<Ref<UnlockableConfig>>> unlockablesByUpgradeMetric;
};

} // namespace Halberd
