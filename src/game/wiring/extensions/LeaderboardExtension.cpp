/*
 * Connects the leaderboards' events to their controllers and adds the models for them, with no
 * service of its own. Requests for the solo PvP board, its statistics and its view filtered by
 * guild each have a separate controller, and UPDATE_ENTRIES has another.
 */
#include "game/wiring/extensions/LeaderboardExtension.h"

#include "game/data/leaderboards/LeaderboardModels.h"
#include "game/data/leaderboards/LeaderboardResponseModels.h"
#include "game/flow/events/LeaderboardEvents.h"
#include "game/meta/leaderboards/LeaderboardControllers.h"

namespace Halberd {

void LeaderboardExtension::BindExtensionModels()
{
    BindModel<LeaderboardModel>();
    BindModel<SoloPvpLeaderboardModel>();
    BindModel<NetworkSoloPvpGetLeaderboardResponseModel>();
    BindModel<SoloPvpLeaderboardFilteredByGuildModel>();
    BindModel<NetworkSoloPvpGetLeaderboardStatsResponseModel>();
}

void LeaderboardExtension::BindExtensionControllers()
{
    BindController<UpdateLeaderboardEntriesController>(LeaderboardEvent::UPDATE_ENTRIES);
    BindController<GetSoloPvpLeaderboardController>(GetLeaderboardEvent::GET_SPVP_LEADERBOARD);
    BindController<GetSoloPvpLeaderboardStatsController>(GetLeaderboardStatsEvent::GET_SPVP_LEADERBOARD_STATS);
    // Shares the type GetLeaderboardEvent with the unfiltered request and differs by the id alone,
    // so dispatching GET_SPVP_LEADERBOARD does not run this controller.
    BindController<GetSoloPvpLeaderboardFilteredByGuildController>(
        GetLeaderboardEvent::GET_SPVP_LEADERBOARD_FILTERED_BY_GUILD);
}

} // namespace Halberd
