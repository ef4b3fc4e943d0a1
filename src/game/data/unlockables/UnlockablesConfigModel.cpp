/*
 * Answers which unlockables a metric's value has reached, using an index grouped by metric. The
 * queries read only that index, so GroupByUpgradeMetric has to run again whenever
 * `unlockablesByType` changes. Both maps refer to the same rule objects.
 */
#include "game/data/unlockables/UnlockablesConfigModel.h"

#include "base/containers/Lists.h"
#include "game/data/soldiers/SoldierProgression.h"

namespace Halberd {

void UnlockablesConfigModel::GroupByUpgradeMetric()
{
    // Without this, a second call would list every rule twice.
    unlockablesByUpgradeMetric.Clear();
    for (const auto& [type, config] : unlockablesByType) {
        unlockablesByUpgradeMetric.GetOrAdd(config->metric).push_back(config);
    }
}

std::vector<UnlockableType> UnlockablesConfigModel::GetSoldierUnlockables(const SoldierProgression& progression) const
{
    std::vector<UnlockableType> reached = GetReached(UpgradeMetric::SOLDIER_LEVEL, progression.soldierLevel);
    AddRange(reached, GetReached(UpgradeMetric::SOLDIER_RANK, progression.rank));
    return reached;
}

std::vector<UnlockableType> UnlockablesConfigModel::GetReached(UpgradeMetric metric, int value) const
{
    std::vector<UnlockableType> reached;
    // A metric without rules gives an empty result.
    for (const Ref<UnlockableConfig>& config : unlockablesByUpgradeMetric.GetOr(metric, {})) {
        // The limit is inclusive: a rule with value 10 is reached at 10 but not at 9.
        if (config->value <= value) {
            reached.push_back(config->type);
        }
    }
    return reached;
}

void UnlockablesConfigModel::Reset()
{
    unlockablesByType.Clear();
    unlockablesByUpgradeMetric.Clear();
}

} // namespace Halberd
