/*
 * Keeps the top players sorted by position whatever order they arrive in, as the described
 * property is written through the same setter that code calls. The records of toBeat are a plain
 * field and keep the order they were given.
 */
#include "game/data/leaderboards/TopPlayersLeaderboard.h"

#include "base/containers/Lists.h"
#include "game/data/SyncMarks.h"

namespace Halberd {

void TopPlayersLeaderboard::Describe(TypeBuilder<TopPlayersLeaderboard>& type)
{
    type.Mark(SyncProperty());
    type.Property("topPlayers", &TopPlayersLeaderboard::TopPlayers, &TopPlayersLeaderboard::SetTopPlayers);
    type.Field("toBeat", &TopPlayersLeaderboard::toBeat);
}

void TopPlayersLeaderboard::SetTopPlayers(Records records)
{
    _topPlayers = std::move(records);
    // The sort is stable, so records that share a position stay in the order they came in.
    StableSortBy(_topPlayers, &SoloPvpLeaderboardRecord::position);
}

} // namespace Halberd
