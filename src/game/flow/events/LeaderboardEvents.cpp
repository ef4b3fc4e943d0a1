/*
 * Builds leaderboard requests whose event id is worked out from their parameter, so a caller picks
 * a board and never an id. The factories forward to the constructors, which run the id functions
 * first; an unsupported type or mode therefore throws before an event exists.
 */
#include "game/flow/events/LeaderboardEvents.h"

#include "base/Error.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

int EventIdFor(const GetLeaderboardEventParameter& parameter)
{
    switch (parameter.type) {
    case LeaderboardTypeEnum::GUILD:
        return GetLeaderboardEvent::GET_GPVP_LEADERBOARD;
    case LeaderboardTypeEnum::PLAYER:
        // The group counts only here: PLAYER with group "abc" gives the filtered id and with an
        // empty group the plain one, while GUILD ignores it.
        return parameter.HasGroup() ? GetLeaderboardEvent::GET_SPVP_LEADERBOARD_FILTERED_BY_GUILD
                                    : GetLeaderboardEvent::GET_SPVP_LEADERBOARD;
    }
    throw InvalidOperationError(fmt::format("Leaderboard type {0} isn't supported", EnumName(parameter.type)));
}

int StatsEventIdFor(GameMode mode)
{
    if (mode != GameMode::PVP) {
        throw InvalidOperationError(fmt::format("Leaderboard stats game mode {0} is not supported", EnumName(mode)));
    }
    return GetLeaderboardStatsEvent::GET_SPVP_LEADERBOARD_STATS;
}

} // namespace

Ref<GetLeaderboardEvent> GetLeaderboardEvent::Create(GetLeaderboardEventParameter parameter)
{
    return New<GetLeaderboardEvent>(std::move(parameter));
}

Ref<GetLeaderboardEvent> GetLeaderboardEvent::CreateTopFirstRank(LeaderboardTypeEnum type, std::string firstRankCode)
{
    return Create({.code = std::move(firstRankCode), .type = type, .isTopFirstRankRequest = true});
}

// The base is initialised before the member, so EventIdFor still reads the whole parameter, and
// only afterwards is it moved from.
GetLeaderboardEvent::GetLeaderboardEvent(GetLeaderboardEventParameter parameter)
    : NetworkEvent(EventIdFor(parameter)), parameter(std::move(parameter))
{
}

Ref<GetLeaderboardStatsEvent> GetLeaderboardStatsEvent::Create(GetLeaderboardStatsEventParameter parameter)
{
    return New<GetLeaderboardStatsEvent>(std::move(parameter));
}

GetLeaderboardStatsEvent::GetLeaderboardStatsEvent(GetLeaderboardStatsEventParameter parameter)
    : NetworkEvent(StatsEventIdFor(parameter.gameMode)), parameter(std::move(parameter))
{
}

} // namespace Halberd
