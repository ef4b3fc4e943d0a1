#pragma once

#include "game/data/leaderboards/TopPlayersLeaderboard.h"
#include "game/data/loot/NetworkLootResponseModel.h"

namespace Halberd {

/// The answer to "pvp.play".
class NetworkPvpResponseModel final : public NetworkLootResponseModel
{
    DECLARE_TYPE(NetworkPvpResponseModel, NetworkLootResponseModel);

public:
    static void Describe(TypeBuilder<NetworkPvpResponseModel>& type);

    void Clear() override;

    /// The daily challenge's reward and its new progress.
    OrderedMap<uint32_t, int> bonusLoots;
    int bonusQuantity = 0;

    /// Won by the fight itself, and on top of that.
    int rankingPoints = 0;
    int firstWinPoints = 0;
    int winStreakPoints = 0;

    int leaderboardPlace = 0;
    bool winStreak = false;
    bool firstDailyWin = false;
    int currentWinsInARow = 0;
    int pvpMatchesPlayed = 0;
    TopPlayersLeaderboard lb;
};

} // namespace Halberd
