#pragma once

#include "server/routes/Routes.h"

namespace GameServer {

/// The objectives, and the rewards for logging in.
class RewardRoutes final : public Routes
{
public:
    using Routes::Routes;

    static void Register(RouteTable& table);

    /// Counts the first login of a day. With `isRewarded` its rewards wait to be collected.
    void CountLogin(bool isRewarded);

    /// The calendar of this month, or 0 when there is none.
    uint32_t CalendarId() const;

private:
    Json ListObjectives();
    Json CollectObjective();
    Json CollectLoginReward();

    // Null when today has no such reward.
    const DailyLoginRewardConfig* FindDailyReward() const;
    const LifetimeLoginRewardConfig* FindLifetimeReward() const;
};

} // namespace GameServer
