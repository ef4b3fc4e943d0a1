#pragma once

#include "game/data/kinds/GameMode.h"
#include "game/data/leaderboards/LeaderboardEnums.h"
#include "game/data/leaderboards/LeaderboardStatsType.h"
#include "game/flow/events/NetworkEvent.h"

namespace Halberd {

/// Fetches more entries of a leaderboard.
class LeaderboardEvent final : public NetworkEvent
{
    DECLARE_TYPE(LeaderboardEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId UPDATE_ENTRIES = "UPDATE_ENTRIES";

    LeaderboardEvent(int id, std::string code, LeaderboardEntriesSortEnum sorting, LeaderboardTypeEnum type)
        : NetworkEvent(id), code(std::move(code)), sorting(sorting), type(type)
    {
    }

    std::string code;
    LeaderboardEntriesSortEnum sorting;
    LeaderboardTypeEnum type;
};

/// Which page of which leaderboard is wanted.
struct GetLeaderboardEventParameter
{
    bool HasGroup() const { return !group.empty(); }
    bool IsTopPlayersRequest() const { return userGuid.empty(); }

    std::string code;

    /// The player beside whom the page lies. Empty for the top of the board.
    std::string userGuid;
    LeaderboardEntriesSortEnum area = LeaderboardEntriesSortEnum::None;
    LeaderboardTypeEnum type = LeaderboardTypeEnum::PLAYER;

    /// Empty for all players.
    std::string group;
    bool showLoading = false;
    bool isTopFirstRankRequest = false;
};

/// Fetches a page of a leaderboard. Its id follows from what it asks for.
class GetLeaderboardEvent final : public NetworkEvent
{
    DECLARE_TYPE(GetLeaderboardEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId GET_SPVP_LEADERBOARD = "GET_SPVP_LEADERBOARD";
    static constexpr Tessel::EventId GET_GPVP_LEADERBOARD = "GET_GPVP_LEADERBOARD";
    static constexpr Tessel::EventId GET_SPVP_LEADERBOARD_FILTERED_BY_GUILD = "GET_SPVP_LEADERBOARD_FILTERED_BY_GUILD";

    /// Both throw InvalidOperationError for a type that has no leaderboard.
    static Ref<GetLeaderboardEvent> Create(GetLeaderboardEventParameter parameter);
    static Ref<GetLeaderboardEvent> CreateTopFirstRank(LeaderboardTypeEnum type, std::string firstRankCode);

    explicit GetLeaderboardEvent(GetLeaderboardEventParameter parameter);

    const GetLeaderboardEventParameter parameter;
};

struct GetLeaderboardStatsEventParameter
{
    std::string code;
    LeaderboardStatsType type = LeaderboardStatsType::Global;
    GameMode gameMode = GameMode::PVP;
};

/// Fetches a leaderboard's statistics.
class GetLeaderboardStatsEvent final : public NetworkEvent
{
    DECLARE_TYPE(GetLeaderboardStatsEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId GET_SPVP_LEADERBOARD_STATS = "GET_SPVP_LEADERBOARD_STATS";

    /// Throws InvalidOperationError for any mode but solo PvP.
    static Ref<GetLeaderboardStatsEvent> Create(GetLeaderboardStatsEventParameter parameter);

    explicit GetLeaderboardStatsEvent(GetLeaderboardStatsEventParameter parameter);

    const GetLeaderboardStatsEventParameter parameter;
};

} // namespace Halberd
