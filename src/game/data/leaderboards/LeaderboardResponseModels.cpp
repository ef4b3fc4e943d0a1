/*
 * Describes the leaderboard request's model and the answers to it, which carry either a table
 * under "lb" or player counts. In the answers the sync mark sits on the single fields, not on the
 * type.
 */
#include "game/data/leaderboards/LeaderboardResponseModels.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void NetworkGetLeaderboardModel::Describe(TypeBuilder<NetworkGetLeaderboardModel>& type)
{
    // The identifier names the `parameters` field described below, so the two strings must stay
    // equal.
    type.Mark(SyncModel{.name = "player/leaderboard", .identifier = "parameters"});
    type.Field("parameters", &Self::parameters);
}

void NetworkLeaderboardResponseModel::Describe(TypeBuilder<NetworkLeaderboardResponseModel>& type)
{
    type.Field("lb", &Self::lb).Mark(SyncProperty());
}

void NetworkSoloPvpGetLeaderboardResponseModel::Describe(TypeBuilder<NetworkSoloPvpGetLeaderboardResponseModel>& type)
{
    type.Field("lb", &Self::lb).Mark(SyncProperty());
}

void NetworkGetLeaderboardStatsResponseModel::Describe(TypeBuilder<NetworkGetLeaderboardStatsResponseModel>& type)
{
    type.Field("code", &Self::code).Mark(SyncProperty());
    type.Field("total_nbr_players", &Self::playersCount).Mark(SyncProperty());
}

// Reads a single count under its own key, where the general stats answer has a code and
// "total_nbr_players".
void NetworkSoloPvpGetLeaderboardStatsResponseModel::Describe(
    TypeBuilder<NetworkSoloPvpGetLeaderboardStatsResponseModel>& type)
{
    type.Field("all_leaderboards_nbr_players", &Self::allPlayersCount).Mark(SyncProperty());
}

} // namespace Halberd
