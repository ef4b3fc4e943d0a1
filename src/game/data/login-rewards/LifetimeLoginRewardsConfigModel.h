#pragma once

#include "framework/data/ConfigModel.h"

namespace Halberd {

/// The reward for a number of days with a login, over the account's whole life.
struct LifetimeLoginRewardConfig
{
    static void Describe(TypeBuilder<LifetimeLoginRewardConfig>& type);

    uint32_t id = 0;
    std::string idReference;

    /// The count of days that completes the tier.
    int end = 0;

    uint32_t itemId = 0;
    int quantity = 0;
};

class LifetimeLoginRewardsConfigModel final : public ConfigModel
{
    DECLARE_TYPE(LifetimeLoginRewardsConfigModel, ConfigModel);

public:
    /// The tier to show. On the day on which the last tier is claimed this is one past the end of the list, and from
    /// the next day on it is 0.
    int GetCurrentLifeTimeRewardIndex(int uniqueDailyLoginsLifetime,
                                      const std::vector<int>& availableDailyLogins) const;

    void Reset() override { lifetimeLoginRewardConfigs.clear(); }

    /// By ascending `end`.
    std::vector<LifetimeLoginRewardConfig> lifetimeLoginRewardConfigs;
};

} // namespace Halberd
