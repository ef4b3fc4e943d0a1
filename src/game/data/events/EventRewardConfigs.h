#pragma once

#include "base/types/Type.h"
#include "game/data/Unset.h"

namespace Halberd {

/// The loot table given for a number of points.
struct EventStepRewardConfig
{
    static void Describe(TypeBuilder<EventStepRewardConfig>& type);

    int pointValue = UNSET_INT;
    uint32_t rewardId = 0;
    bool collected = false;
};

/// The loot table given for a range of final positions, both ends included.
struct EventLeaderboardRewardConfig
{
    static void Describe(TypeBuilder<EventLeaderboardRewardConfig>& type);

    int startPosition = UNSET_INT;
    int endPosition = UNSET_INT;
    uint32_t rewardId = 0;
};

} // namespace Halberd
