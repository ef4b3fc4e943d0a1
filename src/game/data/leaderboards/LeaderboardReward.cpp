/*
 * Describes the reward to the type system: a sync mark on the type, and its two fields by name.
 */
#include "game/data/leaderboards/LeaderboardReward.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void LeaderboardReward::Describe(TypeBuilder<LeaderboardReward>& type)
{
    type.Mark(SyncProperty());
    type.Field("position", &LeaderboardReward::position);
    type.Field("seasonReward", &LeaderboardReward::seasonReward);
}

} // namespace Halberd
