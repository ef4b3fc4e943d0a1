#pragma once

#include "game/data/leaderboards/EventsExecutingProgressTracker.h"
#include "game/data/leaderboards/Leaderboard.h"

namespace Halberd {

/// The leaderboard of the players who hold one solo PvP rank.
class SoloPvpLeaderboard final : public Object, public Leaderboard<SoloPvpLeaderboardRecord>
{
    DECLARE_TYPE(SoloPvpLeaderboard, Object);

public:
    /// Drops the records beyond `rankPlayersCount`, so that must be known first.
    void FillWithSortedRange(Records records, const PlayersData& playersData) override;

    /// The share of all players who hold this rank, in whole percent.
    uint32_t PlayersFraction() const { return allPlayersCount == 0 ? 0 : rankPlayersCount * 100 / allPlayersCount; }

    uint32_t rankPlayersCount = 0;
    uint32_t allPlayersCount = 0;
    EventsExecutingProgressTracker tracker;
};

} // namespace Halberd
