/*
 * Makes the leaderboard components known to the type registry in one call, with each row type
 * registered beside the pool that hands it out.
 */
#include "game/ui/leaderboards/LeaderboardsTypes.h"

#include "game/ui/leaderboards/EventLeaderboardPopup.h"
#include "game/ui/leaderboards/GuildEventLeaderboardPopup.h"
#include "game/ui/leaderboards/GuildSeasonLeaderboardPopup.h"
#include "game/ui/leaderboards/GuildWarLeaderboardPopup.h"
#include "game/ui/leaderboards/LeaderboardRankLineWidget.h"
#include "game/ui/leaderboards/LeaderboardRewardLineWidget.h"
#include "game/ui/leaderboards/PvpLeaderboardPopup.h"
#include "game/ui/leaderboards/SoloPvpEliteLeaderboardPopup.h"
#include "game/ui/leaderboards/SoloPvpLeaderboardWidgets.h"
#include "game/ui/leaderboards/SoloPvpRankLeaderboardPopup.h"

namespace Halberd {

// A popup, line or widget added to this group needs its own entry here, and a pooled line needs
// two: one for the line and one for its pool, which is a type of its own.
void RegisterLeaderboardsTypes(TypeRegistry& types)
{
    types.Add<LeaderboardUserInfoWidget, LeaderboardPlayersInfoWidget, EliteLeaderboardPlayersInfoWidget>();
    types.Add<SoloPvpLeaderboardLineWidget, LeaderboardStatsWidget>();
    types.Add<LeaderboardRewardLineWidget, LeaderboardRewardLinePoolWidget>();
    types.Add<LeaderboardRankLineWidget, LeaderboardRankLinePoolWidget>();
    types.Add<SoloPvpEliteLeaderboardPopup, SoloPvpRankLeaderboardPopup>();
    types.Add<EventLeaderboardPopup, GuildEventLeaderboardPopup, GuildSeasonLeaderboardPopup, GuildWarLeaderboardPopup,
              PvpLeaderboardPopup>();
}

} // namespace Halberd
