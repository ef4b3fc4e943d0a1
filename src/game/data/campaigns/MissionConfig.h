#pragma once

#include "game/data/campaigns/AMissionConfig.h"

namespace Halberd {

/// A mission of a campaign.
class MissionConfig final : public AMissionConfig
{
    DECLARE_TYPE(MissionConfig, AMissionConfig);

public:
    bool HasReward() const override { return reward != 0; }
    bool ShowIntro() const override { return intro; }
    bool ShowOutro() const override { return outro; }
    bool IsFreeTutorialMission() const { return entryPrice.amount == 0; }

    /// A copy to tinker with. It has no arena preset and no place in the campaign's chain.
    Ref<MissionConfig> CopyUnlinked() const;

    std::string missionReferenceId;
    uint32_t index = 0;
    uint32_t chapterId = 0;

    /// A surprise wave is not counted.
    int displayedWavesCount = 0;

    /// A loot table, or 0.
    uint32_t reward = 0;
    std::string rewardReferenceId;

    /// Runs a day. Below 1 there is no limit.
    int attempts = UNSET_INT;

    /// The chain runs through all the chapters of a campaign, and has 0 at its ends.
    uint32_t previousMissionId = 0;
    uint32_t nextMissionId = 0;

    bool intro = true;
    bool outro = true;
};

} // namespace Halberd
