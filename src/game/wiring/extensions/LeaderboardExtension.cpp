#include "game/wiring/extensions/LeaderboardExtension.h"

#include "game/data/leaderboards/LeaderboardModels.h"
#include "game/data/leaderboards/LeaderboardResponseModels.h"

namespace Halberd {

void LeaderboardExtension::BindExtensionModels()
{
    BindModel<LeaderboardModel>();
    BindModel<SoloPvpLeaderboardModel>();
    BindModel<NetworkSoloPvpGetLeaderboardResponseModel>();
    BindModel<SoloPvpLeaderboardFilteredByGuildModel>();
    BindModel<NetworkSoloPvpGetLeaderboardStatsResponseModel>();
}

void LeaderboardExtension::BindExtensionControllers() {}

} // namespace Halberd
