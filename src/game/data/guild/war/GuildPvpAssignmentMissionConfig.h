#pragma once

#include "game/data/campaigns/AMissionConfig.h"
#include "game/data/campaigns/GatingConfig.h"

namespace Halberd {

/// One mission of an assignment, played during enlistment for soldier shards. It has no `missionId`.
class GuildPvpAssignmentMissionConfig final : public AMissionConfig
{
    DECLARE_TYPE(GuildPvpAssignmentMissionConfig, AMissionConfig);

public:
    /// Its place within the assignment.
    int index = 0;
    uint32_t assignmentId = 0;
    std::vector<GatingConfig> gatings;

    /// A loot table.
    uint32_t rewardId = 0;
    std::string description;
    std::string difficultyKey;
};

} // namespace Halberd
