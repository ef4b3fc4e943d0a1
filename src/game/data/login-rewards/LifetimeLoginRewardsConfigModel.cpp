/*
 * Maps the columns of the lifetime tiers, and picks the tier to show from the login count and the
 * list of claimable rewards.
 */
#include "game/data/login-rewards/LifetimeLoginRewardsConfigModel.h"

#include "base/containers/Lists.h"
#include "game/data/login-rewards/DailyLoginType.h"

namespace Halberd {

void LifetimeLoginRewardConfig::Describe(TypeBuilder<LifetimeLoginRewardConfig>& type)
{
    type.Field("Reward_Tier", &LifetimeLoginRewardConfig::idReference);
    type.Field("Reward_Tier_CRC", &LifetimeLoginRewardConfig::id);
    type.Field("End", &LifetimeLoginRewardConfig::end);
    type.Field("Item_CRC", &LifetimeLoginRewardConfig::itemId);
    type.Field("Qty", &LifetimeLoginRewardConfig::quantity);
}

int LifetimeLoginRewardsConfigModel::GetCurrentLifeTimeRewardIndex(int uniqueDailyLoginsLifetime,
                                                                   const std::vector<int>& availableDailyLogins) const
{
    // Relies on the ascending order of `end`. With ends 7 and 30, a count of 8 finds index 1, and
    // 31 finds none.
    const int index = FindIndex(lifetimeLoginRewardConfigs, [&](const LifetimeLoginRewardConfig& tier) {
        return tier.end >= uniqueDailyLoginsLifetime;
    });
    if (index < 0) {
        return 0;
    }

    // A tier counts as claimed only on its exact day: at 7 logins without LIFETIME in the list,
    // index 0 becomes 1.
    const bool isReached = At(lifetimeLoginRewardConfigs, index).end == uniqueDailyLoginsLifetime;
    const bool isClaimed = isReached && !Contains(availableDailyLogins, DailyLoginType::LIFETIME);
    return isClaimed ? index + 1 : index;
}

} // namespace Halberd
