#pragma once

#include "base/types/Type.h"
#include "game/data/Unset.h"
#include "game/data/kinds/UnlockableType.h"

namespace Halberd {

/// A road of chapters, and how its tile and its videos look. It is described by the columns of its sheet.
class CampaignConfig final : public Object
{
    DECLARE_TYPE(CampaignConfig, Object);

public:
    static void Describe(TypeBuilder<CampaignConfig>& type);

    /// What the player must have reached to enter it.
    UnlockableType AsUnlockable() const { return static_cast<UnlockableType>(crcId); }

    /// Empty when there is no such video.
    std::string IntroVideoBundleName() const;
    std::string OutroVideoBundleName() const;

    uint32_t crcId = 0;
    std::string id;
    std::string name;

    /// Campaigns are shown in this order.
    int index = UNSET_INT;

    std::string icon;
    std::string tileBackground;
    std::string tileImage;
    std::string tileBorderColor;
    std::string tileBorderFX;
    std::string tileFX;

    std::string introVideo;
    std::string introSound;
    std::string introSubtitles;
    std::string outroVideo;
    std::string outroSound;
    std::string outroSubtitles;

    std::string parallaxImg1;
    std::string parallaxImg2;
    std::string parallaxImg3;

    bool isVisible = false;
    bool isDisplayInHub = false;
    std::vector<uint32_t> orderedChapterIds;
};

} // namespace Halberd
