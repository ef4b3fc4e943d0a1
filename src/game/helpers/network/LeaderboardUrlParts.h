#pragma once

#include "game/data/kinds/GameMode.h"
#include "game/data/leaderboards/LeaderboardEnums.h"
#include "game/data/leaderboards/LeaderboardStatsType.h"

namespace Halberd {

// The pieces of a leaderboard request's path. Each throws InvalidOperationError for a value without a leaderboard.
std::string ToNetworkRequestUrlPartForLeaderboardStats(GameMode mode);
std::string ToNetworkRequestUrlPart(LeaderboardStatsType type);
std::string ToNetworkRequestUrlPart(LeaderboardTypeEnum type);
std::string ToNetworkRequestUrlPart(LeaderboardEntriesSortEnum area);
std::string ToTopFirstRankRequestUrlPart(LeaderboardTypeEnum type);

} // namespace Halberd
