#pragma once

#include "game/kit/toolkit/widgets/BaseAutoCleanUpWidget.h"

#include <string>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class CustomText;
class GuildPortraitWidget;

/// A guild's result after one of its battles: after a war battle its place, season rank, score and the points won;
/// after an enlistment mission, the second instance, its name and the war company's progress.
class GuildPvPRewardWidget final : public BaseAutoCleanUpWidget
{
    DECLARE_TYPE(GuildPvPRewardWidget, BaseAutoCleanUpWidget);

public:
    static void Describe(TypeBuilder<GuildPvPRewardWidget>& type);

    /// A position of 0 leaves the place as it is.
    void SetGuildPvPRankInfos(const std::string& rankName, const std::string& score, Ref<Sprite> rankIcon,
                              Ref<Sprite> guildIcon, Ref<Sprite> pointIcon, const std::string& pointsWon, int position);

private:
    Handle<CustomText> _positionValue;
    Handle<CustomText> _rankValue;
    Handle<CustomText> _scoreValue;
    Handle<CustomText> _pointsWon;
    Handle<GuildPortraitWidget> _guildPortrait;
    Handle<Image> _guildPointIcon;
};

} // namespace Halberd
