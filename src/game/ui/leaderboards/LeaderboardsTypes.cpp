#include "game/ui/leaderboards/LeaderboardsTypes.h"

#include "game/ui/leaderboards/SoloPvpEliteLeaderboardPopup.h"
#include "game/ui/leaderboards/SoloPvpLeaderboardWidgets.h"

namespace Halberd {

void RegisterLeaderboardsTypes(TypeRegistry& types)
{
    types.Add<LeaderboardUserInfoWidget, LeaderboardPlayersInfoWidget, EliteLeaderboardPlayersInfoWidget>();
    types.Add<SoloPvpLeaderboardLineWidget, LeaderboardStatsWidget>();
    types.Add<SoloPvpEliteLeaderboardPopup>();
}

} // namespace Halberd
