/*
 * Fills a guild's result from texts and sprites that the caller has prepared; only the place
 * arrives as a number and is formatted here. The fields are scene references declared as required,
 * so the setter uses them without null checks. A later call on the same widget overwrites the
 * texts and the portrait, while the optional parts keep their last look.
 */
#include "game/ui/results/GuildPvPRewardWidget.h"

#include "engine/render/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/guild/GuildPortraitWidgets.h"

namespace Halberd {

void GuildPvPRewardWidget::Describe(TypeBuilder<GuildPvPRewardWidget>& type)
{
    type.Field("positionValue", &Self::_positionValue).Required();
    type.Field("rankValue", &Self::_rankValue).Required();
    type.Field("scoreValue", &Self::_scoreValue).Required();
    type.Field("pointsWon", &Self::_pointsWon).Required();
    type.Field("guildPortrait", &Self::_guildPortrait).Required();
    type.Field("guildPointIcon", &Self::_guildPointIcon).Required().Mark(AutoCleanUpImage());
}

void GuildPvPRewardWidget::SetGuildPvPRankInfos(const std::string& rankName, const std::string& score,
                                                Ref<Sprite> rankIcon, Ref<Sprite> guildIcon, Ref<Sprite> pointIcon,
                                                const std::string& pointsWon, int position)
{
    // With 0 the points also keep their present colour. A position of 3 writes the formatted third
    // place and turns the points blue.
    if (position != 0) {
        _positionValue->SetText(StringFormatHelper::RankFormat(position));
        _pointsWon->SetColor(CustomColorHelper::ACTIVE_BLUE);
    }
    _rankValue->SetText(rankName);
    _scoreValue->SetText(score);
    _pointsWon->SetText(pointsWon);
    // A null icon leaves the sprite already shown.
    if (pointIcon) {
        _guildPointIcon->SetSprite(std::move(pointIcon));
    }
    _guildPortrait->SetGuildPortrait(std::move(guildIcon), std::move(rankIcon));
}

} // namespace Halberd
