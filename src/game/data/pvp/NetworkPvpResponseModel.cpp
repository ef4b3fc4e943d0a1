/*
 * Registers the result of a solo fight by field name, and resets its bonus loot on top of what the
 * loot response resets.
 */
#include "game/data/pvp/NetworkPvpResponseModel.h"

namespace Halberd {

void NetworkPvpResponseModel::Describe(TypeBuilder<NetworkPvpResponseModel>& type)
{
    type.Field("bonusLoots", &NetworkPvpResponseModel::bonusLoots);
    type.Field("bonusQuantity", &NetworkPvpResponseModel::bonusQuantity);
    type.Field("rankingPoints", &NetworkPvpResponseModel::rankingPoints);
    type.Field("firstWinPoints", &NetworkPvpResponseModel::firstWinPoints);
    type.Field("winStreakPoints", &NetworkPvpResponseModel::winStreakPoints);
    type.Field("leaderboardPlace", &NetworkPvpResponseModel::leaderboardPlace);
    type.Field("winStreak", &NetworkPvpResponseModel::winStreak);
    type.Field("firstDailyWin", &NetworkPvpResponseModel::firstDailyWin);
    type.Field("currentWinsInARow", &NetworkPvpResponseModel::currentWinsInARow);
    type.Field("pvpMatchesPlayed", &NetworkPvpResponseModel::pvpMatchesPlayed);
    type.Field("lb", &NetworkPvpResponseModel::lb);
}

void NetworkPvpResponseModel::Clear()
{
    // The base empties its own members first, then the map that this class adds. The numbers, the
    // flags and the leaderboard keep their values through a clear.
    Super::Clear();
    bonusLoots.Clear();
}

} // namespace Halberd
