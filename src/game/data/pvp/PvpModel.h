#pragma once

#include "base/time/DateTime.h"
#include "game/data/bridge/VantorComplientStateModel.h"
#include "game/data/leaderboards/LeaderboardReward.h"
#include "game/data/leaderboards/TopPlayersLeaderboard.h"
#include "game/data/pvp/PvpBonusMission.h"
#include "game/data/pvp/PvpRank.h"

namespace Halberd {

class PvpMatch;
class StoreOffer;

/// The player's solo PvP season. Both the pull of "player/pvp" and the data layer fill it, each its own members.
class PvpModel final : public VantorComplientStateModel
{
    DECLARE_TYPE(PvpModel, VantorComplientStateModel);

public:
    /// A lock state.
    static constexpr int WAITING_FOR_ANSWER = 1;

    static void Describe(TypeBuilder<PvpModel>& type);

    /// Parses `start` and `end`. A season without them begins now and lasts a day.
    void UpdateDates();
    bool IsCycleOver(DateTime currentPlayerTimeZoneDateTime) const { return endDate < currentPlayerTimeZoneDateTime; }

    /// Sorts the ranks, and makes the highest that the player's points reach the current one.
    void UpdateRanks();
    void TryUpdateRanksFromLeaderboard(std::string_view code);
    Ref<PvpRank> GetRankByLeaderboardCode(std::string_view code) const;
    Ref<PvpRank> EliteRank() const { return ranks.empty() ? nullptr : ranks.back(); }

    // Each warns of what the server has left out.
    bool IsFeatureDataValid() const;
    bool IsHubSoldierDataValid() const;
    bool IsDailyChallengeDataValid() const;

    int LeaderboardPlace() const { return _leaderboardPlace; }
    void SetLeaderboardPlace(int place);

    const TopPlayersLeaderboard& Lb() const { return _lb; }
    void SetLb(TopPlayersLeaderboard lb);

    int OpponentMatchIndex() const { return _opponentMatchIndex; }
    void SetOpponentMatchIndex(int index);

    /// Throws when there is no opponent at the index.
    Ref<PvpMatch> CurrentMatch() const;

    int LockState() const { return _lockState; }
    void SetLockState(int lockState);

    // The season
    std::string start;
    std::string end;
    DateTime startDate;
    DateTime endDate;
    std::vector<Ref<PvpRank>> ranks;
    std::vector<LeaderboardReward> leaderboards;
    PvpBonusMission dailyChallenge;
    uint32_t objectiveGroupReference = 0;
    Ref<StoreOffer> gachaSaleRewardInfos;
    int winningStreak = 0;
    int firstWinOfTheDay = 0;

    /// What the hub shows.
    std::string screenBackground;
    uint32_t soldierReference = 0;

    /// Where a fight takes place, and what it costs in ARENA_ENERGY.
    int arenaId = 0;
    std::string templateId;
    int energy = 0;

    // The player's standing
    int rankingPoints = 0;
    int pvpRank = 0;
    Ref<PvpRank> currentRank = New<PvpRank>();
    bool hasNewRank = false;
    std::vector<uint32_t> milestonesCollected;
    int pvpMatchesPlayed = 0;
    int cycleWins = 0;
    int lifetimeWins = 0;
    int currentWinsInARow = 0;
    bool winStreak = false;
    bool firstDailyWin = false;

    // Matchmaking
    std::vector<Ref<PvpMatch>> opponentMatchs;
    int numberOfSkips = 0;

    // The last fight's points
    int pointsWon = 0;
    int firstWinPointsWon = 0;
    int winStreakPointsWon = 0;

    /// True after a pull, false after a refresh that needed none.
    Signal<bool> infoUpdated;
    Signal<PvpRank&> currentRankChanged;
    Signal<int> lockStateChanged;
    Signal<> pvpEnteredSignal;
    Signal<> opponentMatchIndexChanged;
    Signal<> milestoneCollectedSignal;
    Signal<> leaderboardPlaceUpdated;
    Signal<> topPlayersUpdated;

private:
    TopPlayersLeaderboard _lb;
    int _leaderboardPlace = 0;
    int _opponentMatchIndex = 0;
    int _lockState = 0;
};

} // namespace Halberd
