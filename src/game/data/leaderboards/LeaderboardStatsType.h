#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// Among whom a player is ranked.
enum class LeaderboardStatsType
{
    Global = 1,
    Country = 2,
    Group = 3,
};
ENUM_NAMES(LeaderboardStatsType, Global, Country, Group)

} // namespace Halberd
