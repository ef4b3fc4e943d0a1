#pragma once

#include "game/data/battle/GameMode.h"
#include "game/data/leaderboards/LeaderboardStatsType.h"

namespace Halberd {

// The pieces of a leaderboard request's path. Both throw InvalidOperationError for a value without a leaderboard.
std::string ToNetworkRequestUrlPartForLeaderboardStats(GameMode mode);
std::string ToNetworkRequestUrlPart(LeaderboardStatsType type);

} // namespace Halberd
