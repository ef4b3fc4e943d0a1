#pragma once

#include "game/controllers/NetworkAbstractCommonController.h"
#include "game/data/leaderboards/LeaderboardResponseModels.h"
#include "game/meta/leaderboards/GetLeaderboardDataController.h"

namespace Halberd {

class EventModel;
class LeaderboardModel;
class PvpModel;
class SoloPvpLeaderboard;
class SoloPvpLeaderboardModel;

/// Pulls a page of a solo PvP leaderboard: its top, or the part around, before or after a player. Pages tell how many
/// players the board has, and where the player stands on it.
class GetSoloPvpLeaderboardController final : public GetLoaderboardController<NetworkSoloPvpGetLeaderboardResponseModel>
{
    DECLARE_TYPE(GetSoloPvpLeaderboardController, GetLoaderboardController<NetworkSoloPvpGetLeaderboardResponseModel>);

    using Records = std::vector<Ref<SoloPvpLeaderboardRecord>>;

    void CreationComplete() override;
    void HandleNetworkActivitySuccess() override;
    EventsExecutingProgressTracker* GetTrackerContainer() override;

    SoloPvpLeaderboard& ServedLeaderboard() const;
    void UpdatePlayersCount(SoloPvpLeaderboard& board, const Records& records);
    void UpdatePlayerPlace(const Records& records, const std::string& code);
    void UpdateEliteTopPlayers(const SoloPvpLeaderboard& board, const std::string& code);

    Handle<SoloPvpLeaderboardModel> _leaderboardModel;
    Handle<PvpModel> _pvpModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
};

/// Pulls the solo PvP standing of the members of a group, such as the player's guild.
class GetSoloPvpLeaderboardFilteredByGuildController final
    : public GetLoaderboardController<SoloPvpLeaderboardFilteredByGuildModel>
{
    DECLARE_TYPE(GetSoloPvpLeaderboardFilteredByGuildController,
                 GetLoaderboardController<SoloPvpLeaderboardFilteredByGuildModel>);

    void HandleNetworkActivitySuccess() override;
};

/// Pulls how many players a solo PvP leaderboard has, and all of them together.
class GetSoloPvpLeaderboardStatsController final
    : public GetLeaderboardStatsController<NetworkSoloPvpGetLeaderboardStatsResponseModel>
{
    DECLARE_TYPE(GetSoloPvpLeaderboardStatsController,
                 GetLeaderboardStatsController<NetworkSoloPvpGetLeaderboardStatsResponseModel>);

    void CreationComplete() override;
    void SendRequest() override;
    void HandleNetworkActivitySuccess() override;
    EventsExecutingProgressTracker* GetTrackerContainer() override;

    Handle<SoloPvpLeaderboardModel> _leaderboardModel;
};

/// Pulls the short leaderboard of an event or of the guilds, and finds the player's place on it.
class UpdateLeaderboardEntriesController final : public NetworkAbstractCommonController
{
    DECLARE_TYPE(UpdateLeaderboardEntriesController, NetworkAbstractCommonController);

    void CreationComplete() override;
    void Execute() override;
    void NetworkActivitySuccess() override;

    void UpdatePlayerPlace(const LeaderboardEntry& row, const std::string& code);

    Handle<LeaderboardModel> _leaderboardModel;
    Handle<EventModel> _eventModel;
    Handle<PvpModel> _pvpModel;

    /// The code of the last event.
    std::string _code;
};

} // namespace Halberd
