/*
 * Reads the login rewards from JSON into the caller's containers. The text is converted as a whole
 * into a private root struct, whose three lists are then appended, the days grouped by the id of
 * their set. Nothing is cleared here, so parsing twice into the same containers doubles the rows.
 */
#include "game/data/login-rewards/DailyLoginParser.h"

#include "base/containers/Lists.h"
#include "framework/data/ConvertingReader.h"

namespace Halberd::DailyLoginParser {
namespace {

struct LoginRewardsRoot
{
    static void Describe(TypeBuilder<LoginRewardsRoot>& type)
    {
        type.Field("Set_Define", &LoginRewardsRoot::sets);
        type.Field("Lifetime_Reward_Define", &LoginRewardsRoot::lifetimeRewards);
        type.Field("Daily_Reward_Define", &LoginRewardsRoot::dailyRewards);
    }

    std::vector<SetConfig> sets;
    std::vector<LifetimeLoginRewardConfig> lifetimeRewards;
    std::vector<DailyLoginRewardConfig> dailyRewards;
};

} // namespace

void Parse(std::string_view json, std::vector<SetConfig>& setConfigs,
           std::vector<LifetimeLoginRewardConfig>& lifetimeLoginRewardConfigs,
           OrderedMap<uint32_t, std::vector<DailyLoginRewardConfig>>& dailyLoginRewardConfigs)
{
    // The outputs are untouched until this has succeeded, so a text that fails to convert leaves
    // no half-filled lists.
    const auto root = ConvertingReader().Read<LoginRewardsRoot>(Json::Parse(json));
    AddRange(setConfigs, root.sets);
    AddRange(lifetimeLoginRewardConfigs, root.lifetimeRewards);
    for (const DailyLoginRewardConfig& reward : root.dailyRewards) {
        dailyLoginRewardConfigs.GetOrAdd(reward.id).push_back(reward);
    }
}

} // namespace Halberd::DailyLoginParser
