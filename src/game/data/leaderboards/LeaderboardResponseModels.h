#pragma once

#include "framework/tessel/IModel.h"
#include "game/data/leaderboards/LeaderboardRecords.h"

namespace Halberd {

/// The base of what is pulled from "player/leaderboard".
class NetworkGetLeaderboardModel : public Object, public Tessel::IModel
{
    DECLARE_TYPE(NetworkGetLeaderboardModel, Object);

public:
    static void Describe(TypeBuilder<NetworkGetLeaderboardModel>& type);

    void Reset() override { parameters.clear(); }
    void Destroy() override { Reset(); }

    /// The rest of the path, which says what to pull.
    std::string parameters;
};

/// A piece of an event's or of the guilds' leaderboard.
class NetworkLeaderboardResponseModel final : public NetworkGetLeaderboardModel
{
    DECLARE_TYPE(NetworkLeaderboardResponseModel, NetworkGetLeaderboardModel);

public:
    static void Describe(TypeBuilder<NetworkLeaderboardResponseModel>& type);

    std::vector<Ref<LeaderboardEntry>> lb;
};

/// A piece of a solo PvP leaderboard.
class NetworkSoloPvpGetLeaderboardResponseModel : public NetworkGetLeaderboardModel
{
    DECLARE_TYPE(NetworkSoloPvpGetLeaderboardResponseModel, NetworkGetLeaderboardModel);

public:
    static void Describe(TypeBuilder<NetworkSoloPvpGetLeaderboardResponseModel>& type);

    std::vector<Ref<SoloPvpLeaderboardRecord>> lb;
};

/// The solo PvP standing of the members of the player's guild.
class SoloPvpLeaderboardFilteredByGuildModel final : public NetworkSoloPvpGetLeaderboardResponseModel
{
    DECLARE_TYPE(SoloPvpLeaderboardFilteredByGuildModel, NetworkSoloPvpGetLeaderboardResponseModel);

public:
    Signal<> updated;
};

/// How many players a leaderboard has.
class NetworkGetLeaderboardStatsResponseModel : public NetworkGetLeaderboardModel
{
    DECLARE_TYPE(NetworkGetLeaderboardStatsResponseModel, NetworkGetLeaderboardModel);

public:
    static void Describe(TypeBuilder<NetworkGetLeaderboardStatsResponseModel>& type);

    std::string code;
    uint32_t playersCount = 0;
};

/// Adds how many players all the solo PvP leaderboards have.
class NetworkSoloPvpGetLeaderboardStatsResponseModel final : public NetworkGetLeaderboardStatsResponseModel
{
    DECLARE_TYPE(NetworkSoloPvpGetLeaderboardStatsResponseModel, NetworkGetLeaderboardStatsResponseModel);

public:
    static void Describe(TypeBuilder<NetworkSoloPvpGetLeaderboardStatsResponseModel>& type);

    uint32_t allPlayersCount = 0;
};

} // namespace Halberd
