#pragma once

#include "game/data/leaderboards/LeaderboardRecords.h"

namespace Halberd {

/// The season's best players, and those just above the player.
class TopPlayersLeaderboard
{
public:
    using Records = std::vector<Ref<SoloPvpLeaderboardRecord>>;

    static void Describe(TypeBuilder<TopPlayersLeaderboard>& type);

    /// The best first.
    const Records& TopPlayers() const { return _topPlayers; }
    void SetTopPlayers(Records records);

    Records toBeat;

private:
    Records _topPlayers;
};

} // namespace Halberd
