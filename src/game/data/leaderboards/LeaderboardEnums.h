#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// Whom a leaderboard ranks.
enum class LeaderboardTypeEnum
{
    PLAYER,
    GUILD
};
ENUM_NAMES(LeaderboardTypeEnum, PLAYER, GUILD)

/// Where a page of a leaderboard lies, seen from one of its entries.
enum class LeaderboardEntriesSortEnum
{
    None,
    Around,
    Before,
    After
};
ENUM_NAMES(LeaderboardEntriesSortEnum, None, Around, Before, After)

} // namespace Halberd
