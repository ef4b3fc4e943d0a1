#pragma once

#include "base/types/Type.h"

namespace Halberd {

/// What a place on a leaderboard earns at the end of a season.
struct LeaderboardReward
{
    static void Describe(TypeBuilder<LeaderboardReward>& type);

    int position = 0;

    /// A loot table.
    uint32_t seasonReward = 0;
};

} // namespace Halberd
