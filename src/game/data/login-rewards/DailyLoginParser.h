#pragma once

#include "game/data/login-rewards/DailyLoginRewardsConfigModel.h"
#include "game/data/login-rewards/LifetimeLoginRewardsConfigModel.h"

namespace Halberd::DailyLoginParser {

/// Appends in the file's order.
void Parse(std::string_view json, std::vector<SetConfig>& setConfigs,
           std::vector<LifetimeLoginRewardConfig>& lifetimeLoginRewardConfigs,
           OrderedMap<uint32_t, std::vector<DailyLoginRewardConfig>>& dailyLoginRewardConfigs);

} // namespace Halberd::DailyLoginParser
