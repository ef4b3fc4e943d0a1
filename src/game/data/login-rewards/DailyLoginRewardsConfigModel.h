#pragma once

#include "framework/data/ConfigModel.h"

namespace Halberd {

/// One month's calendar of rewards.
struct SetConfig
{
    static void Describe(TypeBuilder<SetConfig>& type);

    uint32_t id = 0;
    int start = 0;
};

/// One day of a calendar.
struct DailyLoginRewardConfig
{
    static void Describe(TypeBuilder<DailyLoginRewardConfig>& type);

    /// The id of its set.
    uint32_t id = 0;
    std::string setIdReference;
    int day = 0;
    uint32_t lootTableId = 0;

    /// Shown ahead of time, as something to look forward to.
    bool upcoming = false;
};

class DailyLoginRewardsConfigModel final : public ConfigModel
{
    DECLARE_TYPE(DailyLoginRewardsConfigModel, ConfigModel);

public:
    void Reset() override;

    std::vector<SetConfig> setConfigs;

    /// By set. A set without days has no entry.
    OrderedMap<uint32_t, std::vector<DailyLoginRewardConfig>> dailyRewardsById;
};

} // namespace Halberd
