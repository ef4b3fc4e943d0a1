#pragma once

#include "game/data/campaigns/GatingConfig.h"

namespace Halberd {

enum class MissionType
{
    NORMAL,
    HARD
};
ENUM_NAMES(MissionType, NORMAL, HARD)

/// A run of missions within a campaign, with a reward for winning all their stars.
class ChapterConfig final : public Object
{
    DECLARE_TYPE(ChapterConfig, Object);

public:
    /// Empty when there is no video.
    std::string OutroVideoBundleName() const;

    uint32_t id = 0;
    std::string referenceId;
    uint32_t campaignId = 0;

    /// Text keys.
    std::string name;
    std::string description;

    MissionType type = MissionType::NORMAL;
    float levelRequired = 0;
    std::vector<uint32_t> missionsIds;

    /// The place in the campaign, from 0.
    int index = 0;

    /// 0 for none. Only normal chapters know their next chapter and their hard twin.
    uint32_t previousChapterId = 0;
    uint32_t nextChapterId = 0;
    uint32_t hardChapterId = 0;

    /// A loot table.
    uint32_t reward = 0;
    std::string rewardReferenceId;

    std::string outroVideoPath;
    std::string outroAudioPath;
    std::string outroSubtitlePath;
    std::string briefingThumbnailPath;

    std::vector<GatingConfig> parameters;
};

} // namespace Halberd
