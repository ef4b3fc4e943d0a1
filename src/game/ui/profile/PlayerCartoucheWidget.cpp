/*
 * Shows a player's portrait, name and guild name on one plate. Init creates the portrait from a
 * template under this widget's own object, and SetPlayerCartouche then fills the texts and passes
 * the sprites and level on to it. Init has to come first, because the portrait does not exist
 * until then.
 */
#include "game/ui/profile/PlayerCartoucheWidget.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/profile/PlayerPortraitWidget.h"

namespace Halberd {

void PlayerCartoucheWidget::Describe(TypeBuilder<PlayerCartoucheWidget>& type)
{
    type.Field("playerName", &Self::_playerName).Required();
    type.Field("guildName", &Self::_guildName).Required();
    type.Field("playerPortraitTemplate", &Self::_playerPortraitTemplate).Required();
}

void PlayerCartoucheWidget::Init()
{
    // The portrait handle doubles as the mark that Init has run; without this test a second call
    // would add another portrait to the plate.
    if (_playerPortrait) {
        return;
    }
    SceneObject& portrait = Instantiate(*_playerPortraitTemplate, &Owner());
    _playerPortrait = &portrait.RequireComponent<PlayerPortraitWidget>();
}

void PlayerCartoucheWidget::SetPlayerCartouche(const std::string& playerId, const std::string& name,
                                               const std::string& guildName, bool isInSameGuild,
                                               Ref<Sprite> playerPortrait, Ref<Sprite> rankOutline,
                                               Ref<Sprite> rankIcon, int level)
{
    _guildName->SetColor(isInSameGuild ? CustomColorHelper::VALID_GREEN : CustomColorHelper::ACTIVE_BLUE);
    _playerName->SetText(name);
    _guildName->SetText(guildName);
    _playerPortrait->SetPlayerPortrait(playerId, std::move(playerPortrait), std::move(rankOutline), std::move(rankIcon),
                                       level, 0, true);
}

// Empty until Init has made the portrait.
PlayerPortraitWidget* PlayerCartoucheWidget::playerPortrait() const
{
    return _playerPortrait.Get();
}

} // namespace Halberd
