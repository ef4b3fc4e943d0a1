/*
 * Binds the two kinds of event reward to their keys: steps reached by points, and ranges of
 * leaderboard places. Both name their loot table through rewardId.
 */
#include "game/data/events/EventRewardConfigs.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void EventStepRewardConfig::Describe(TypeBuilder<EventStepRewardConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("pointValue", &EventStepRewardConfig::pointValue);
    type.Field("rewardId", &EventStepRewardConfig::rewardId);
    type.Field("collected", &EventStepRewardConfig::collected);
}

void EventLeaderboardRewardConfig::Describe(TypeBuilder<EventLeaderboardRewardConfig>& type)
{
    type.Mark(SyncProperty());
    // A reward for a single place has the same number at both ends.
    type.Field("startPosition", &EventLeaderboardRewardConfig::startPosition);
    type.Field("endPosition", &EventLeaderboardRewardConfig::endPosition);
    type.Field("rewardId", &EventLeaderboardRewardConfig::rewardId);
}

} // namespace Halberd
