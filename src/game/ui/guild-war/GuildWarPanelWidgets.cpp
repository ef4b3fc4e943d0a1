/*
 * Fills two panels that show a guild's place, name, score and lives. On both, Init sets what stays
 * fixed, such as colours and the keyword for an unranked guild, and SetGuildPanel writes the
 * values that change, so Init has to run first. A position of 0 means no rank, and a position of 1
 * lights the halo behind the guild's icon. The first panel puts the ordinal ending in a text of
 * its own, while the second writes the place as one formatted string. The second also passes taps
 * on to the action given to Init when it stands for the player's guild.
 */
#include "game/ui/guild-war/GuildWarPanelWidgets.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/guild/GuildPortraitWidgets.h"

namespace Halberd {

using namespace CustomColorHelper;

void AssaultProgressionOverviewWidget::Describe(TypeBuilder<AssaultProgressionOverviewWidget>& type)
{
    type.Field("background", &Self::_background).Required();
    type.Field("guildIconHalo", &Self::_guildIconHalo).Required();
    type.Field("pointsIcon", &Self::_pointsIcon).Required();
    type.Field("livesIcon", &Self::_livesIcon).Required();
    type.Field("guildPointsIcon", &Self::_guildPointsIcon).Required();
    type.Field("guildPortrait", &Self::_guildPortrait).Required();
    type.Field("position", &Self::_position).Required();
    type.Field("positionComplement", &Self::_positionComplement).Required();
    type.Field("guildName", &Self::_guildName).Required();
    type.Field("guildScore", &Self::_guildScore).Required();
    type.Field("remainingLives", &Self::_remainingLives).Required();
}

// The keyword is kept because SetGuildPanel needs it whenever the guild has no rank, and does not
// receive it itself.
void AssaultProgressionOverviewWidget::Init(const std::string& noRankKeyword)
{
    _noRankKeyword = noRankKeyword;
    _guildName->SetColor(PUR_WHITE);
    _background->SetColor(TILE_ACTIVATE);
    _pointsIcon->SetColor(SUN_YELLOW);
    _guildScore->SetColor(SUN_YELLOW);
    _livesIcon->SetColor(PUR_WHITE);
    _remainingLives->SetColor(PUR_WHITE);
    _guildPointsIcon->SetSprite(AssetBundlesHelper::LoadSpriteOrNone(PathHelper::POINTS_ICON_PATH));
}

void AssaultProgressionOverviewWidget::SetGuildPanel(const std::string& name, Ref<Sprite> guildIcon,
                                                     Ref<Sprite> guildRank, int position, int score, int remainingLives)
{
    // Switched on every call, so a guild that loses its rank does not keep the ending of its
    // former place. Position 3 shows "3" with its ending; position 0 shows the keyword alone.
    _positionComplement->Owner().SetActive(position != 0);
    if (position != 0) {
        _positionComplement->SetText(StringFormatHelper::GetRankComplement(position));
        _position->SetText(std::to_string(position));
        _position->SetColor(PUR_WHITE);
    } else {
        _position->SetText(_noRankKeyword);
        // Both branches set the colour, since the same panel can be filled again with a guild that
        // has gained or lost its rank.
        _position->SetColor(LOCKED_GREEN_01);
    }
    _guildName->SetText(name);
    _guildScore->SetText(StringFormatHelper::ToThousandSeparatorFormat(score));
    _remainingLives->SetText(std::to_string(remainingLives));
    _guildIconHalo->Owner().SetActive(position == 1);
    _guildPortrait->SetGuildPortrait(std::move(guildIcon), std::move(guildRank));
}

void WarChoiceGuildPanelWidget::Describe(TypeBuilder<WarChoiceGuildPanelWidget>& type)
{
    type.Field("background", &Self::_background).Required();
    type.Field("guildPortrait", &Self::_guildPortrait).Required();
    type.Field("guildIconHalo", &Self::_guildIconHalo).Required();
    type.Field("pointsIcon", &Self::_pointsIcon).Required();
    type.Field("livesIcon", &Self::_livesIcon).Required();
    type.Field("position", &Self::_position).Required();
    type.Field("guildName", &Self::_guildName).Required();
    type.Field("guildScore", &Self::_guildScore).Required();
    type.Field("remainingLives", &Self::_remainingLives).Required();
    type.Field("layout", &Self::_layout).Required();
    type.Field("infoButtonParent", &Self::_infoButtonParent).Required();
    type.Field("infoButtonTemplate", &Self::_infoButtonTemplate).Required();
    type.Field("interactiveArea", &Self::_interactiveArea).Required();
}

// A second call for the player's guild would create another info button and add another click
// listener, so one tap would run the action twice.
void WarChoiceGuildPanelWidget::Init(bool isPlayerGuild, const std::string& noRankKeyword, Ref<Sprite> lifeIcon,
                                     Action tileClickedAction)
{
    _isOurGuild = isPlayerGuild;
    _noRankKeyword = noRankKeyword;
    _interactiveArea->interactable = isPlayerGuild;
    if (isPlayerGuild) {
        SceneObject& button = Instantiate(*_infoButtonTemplate, &_infoButtonParent->Owner());
        button.transform.SetLocalScale(Math::ONE);
        // The insets are edited in a local copy and take effect only through SetPadding. The right
        // side becomes half the layout's spacing: a spacing of 20 gives 10.
        Insets padding = _layout->Padding();
        padding.right = _layout->Spacing() / 2;
        _layout->SetPadding(padding);
        _guildName->SetColor(VALID_GREEN);
        _background->SetColor(TILE_ACTIVATE);
        _tileClickedAction = std::move(tileClickedAction);
        _interactiveArea->onClick.Add({this, &Self::OnInteractiveAreaClicked});
    } else {
        // Hides the object above the button's parent, so the whole block goes and not just the
        // empty slot. The action passed in is not kept for these panels.
        _infoButtonParent->Owner().Parent()->SetActive(false);
        _guildName->SetColor(ACTIVE_BLUE);
        _background->SetColor(TILE_NORMAL);
    }
    _livesIcon->SetSprite(std::move(lifeIcon));
    _pointsIcon->SetColor(SUN_YELLOW);
    _guildScore->SetColor(SUN_YELLOW);
    _livesIcon->SetColor(PUR_WHITE);
    _remainingLives->SetColor(PUR_WHITE);
}

// The click listener points at this widget, so it is taken off before the widget goes. Panels of
// other guilds never added one, and for them there is nothing to remove.
void WarChoiceGuildPanelWidget::OnDestroy()
{
    if (_interactiveArea) {
        _interactiveArea->onClick.RemoveAll(this);
    }
    Super::OnDestroy();
}

void WarChoiceGuildPanelWidget::OnInteractiveAreaClicked(int)
{
    // Init stores the action without checking it, so an empty one is possible and the tap then
    // does nothing.
    if (_tileClickedAction) {
        _tileClickedAction();
    }
}

void WarChoiceGuildPanelWidget::SetGuildPanel(const std::string& name, Ref<Sprite> guildIcon, Ref<Sprite> rankIcon,
                                              int position, int score, int remainingLives)
{
    // The place, its ending included, goes through RankFormat into one text, so unlike the
    // overview panel there is no second text to hide when the position is 0.
    if (position != 0) {
        _position->SetText(StringFormatHelper::RankFormat(position));
        _position->SetColor(PUR_WHITE);
    } else {
        _position->SetText(_noRankKeyword);
        _position->SetColor(DISABLE_GREY);
    }
    _guildName->SetText(name);
    _guildScore->SetText(StringFormatHelper::ToThousandSeparatorFormat(score));
    _remainingLives->SetText(std::to_string(remainingLives));
    _guildIconHalo->Owner().SetActive(position == 1);
    // The sprites are moved into the portrait, so neither parameter may be read after this call.
    _guildPortrait->SetGuildPortrait(std::move(guildIcon), std::move(rankIcon));
}

} // namespace Halberd
