/*
 * Maps the columns of the calendar sheets to fields, and empties the model. `Set_ID_CRC` becomes
 * `id` in both structs, which is how a day finds its set.
 */
#include "game/data/login-rewards/DailyLoginRewardsConfigModel.h"

namespace Halberd {

void SetConfig::Describe(TypeBuilder<SetConfig>& type)
{
    type.Field("Set_ID_CRC", &SetConfig::id);
    type.Field("Start", &SetConfig::start);
}

void DailyLoginRewardConfig::Describe(TypeBuilder<DailyLoginRewardConfig>& type)
{
    type.Field("Set_ID", &DailyLoginRewardConfig::setIdReference);
    type.Field("Set_ID_CRC", &DailyLoginRewardConfig::id);
    type.Field("Day", &DailyLoginRewardConfig::day);
    type.Field("Loot_Table_CRC", &DailyLoginRewardConfig::lootTableId);
    type.Field("Upcoming", &DailyLoginRewardConfig::upcoming);
}

void DailyLoginRewardsConfigModel::Reset()
{
    // Needed before another parse, which only appends.
    setConfigs.clear();
    dailyRewardsById.Clear();
}

} // namespace Halberd
