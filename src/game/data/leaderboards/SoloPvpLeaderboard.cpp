/*
 * Cuts a range down to the rank's player count, then lets the base class fill itself from what is
 * left.
 */
#include "game/data/leaderboards/SoloPvpLeaderboard.h"

namespace Halberd {

void SoloPvpLeaderboard::FillWithSortedRange(Records records, const PlayersData& playersData)
{
    // With a count of 50, position 50 stays and 51 goes; while the count is 0, every positive
    // position goes.
    std::erase_if(records, [this](const auto& record) { return std::cmp_greater(record->position, rankPlayersCount); });
    Leaderboard::FillWithSortedRange(std::move(records), playersData);
}

} // namespace Halberd
