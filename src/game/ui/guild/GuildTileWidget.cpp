/*
 * Fills a guild tile from a Content value and passes its taps on through signals, and keeps the
 * pool that makes such tiles. A pool adds a tile, binds its tap handler and then calls InitTile;
 * SetGuildTile can run again later to show another guild on the same tile. The stored guild id and
 * the two stored delegates link a fill to later clicks: the clicks read them when they happen, and
 * the next fill uses them to unbind the old handlers.
 */
#include "game/ui/guild/GuildTileWidget.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameParts.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"

namespace Halberd {

void GuildTileWidget::GuildBackgroundContainer::Describe(TypeBuilder<GuildBackgroundContainer>& type)
{
    type.Field("backgroundUrl", &GuildBackgroundContainer::backgroundUrl);
    type.Field("backgroundTileImage", &GuildBackgroundContainer::backgroundTileImage);
    type.Field("tileState", &GuildBackgroundContainer::tileState);
}

void GuildTileWidget::Describe(TypeBuilder<GuildTileWidget>& type)
{
    type.Field("guildNameText", &Self::_guildNameText).Required();
    type.Field("guildMembersText", &Self::_guildMembersText).Required();
    type.Field("applicationStatusText", &Self::_applicationStatusText).Required();
    type.Field("applicationTimer", &Self::_applicationTimer).Required();
    type.Field("guildPowerValue", &Self::_guildPowerValue).Required();
    // Not Required, unlike the fields around it, which is why OnCreate tests it before use while
    // SetGuildTile uses the others untested.
    type.Field("guildPowerBackground", &Self::_guildPowerBackground);
    type.Field("guildIcon", &Self::_guildIcon).Required();
    type.Field("guildRankIcon", &Self::_guildRankIcon).Required();
    type.Field("joinButton", &Self::_joinButton).Required();
    type.Field("guildBackgroundContainer", &Self::_guildBackgroundContainer);
}

void GuildTileWidget::OnCreate()
{
    _tileButton = &Owner().RequireComponent<HB_BaseButton>();
    // The id is read at click time, not captured, so a tile filled again reports its new guild.
    _tileButton->onClick.Add({this, [this](int) { onTileClicked.Execute(_guildID); }});
    if (_guildPowerBackground) {
        _guildPowerBackground->SetSprite(Assets().Load<Sprite>(PathHelper::STORE_TILE_TITLE_BACKGROUND));
    }
}

void GuildTileWidget::OnDestroy()
{
    if (_action) {
        onButtonClicked.Unbind(_action);
    }
}

void GuildTileWidget::InitTile()
{
    _joinButton->InitButton();
    // Both states share one callback, so a locked button still answers a click; OnJoinClicked
    // picks the response.
    _joinButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnJoinClicked}});
    _joinButton->SetState(ButtonStateEnum::LOCK, {.callback = {this, &Self::OnJoinClicked}});
}

// The join action wins when both delegates are set; the tooltip runs only without it, and with
// neither the click does nothing.
void GuildTileWidget::OnJoinClicked(int)
{
    if (_action) {
        onButtonClicked.Execute(_guildID);
    } else if (_tooltipAction) {
        onButtonClickedTooltip.Execute(&_joinButton->Owner());
    }
}

void GuildTileWidget::SetGuildTile(Content content)
{
    // Set ahead of ShowBackground, so a state with no look in the list still passes its final test
    // and the image chosen by the previous fill is shown again. On a first fill there is no such
    // image and nothing is shown.
    _selectedBackgroundContainer.tileState = content.currentState;
    _guildID = content.guildID;

    _guildNameText->SetText(content.guildName);
    _guildMembersText->SetText(content.guildMembers);
    _applicationStatusText->SetText(content.applicationStatusText);
    _applicationTimer->SetText(content.applicationTimer);
    _applicationTimer->SetColor(content.applicationTimerColor);
    if (SceneObject* timerBlock = _applicationTimer->Owner().Parent()) {
        timerBlock->SetActive(content.isPending);
    }

    _guildIcon->SetSprite(content.guildIcon);
    // The rank icon is laid over the guild icon by taking its local position and size delta.
    RectTransform& rankRect = RectTransform::Of(_guildRankIcon->Owner());
    const RectTransform& iconRect = RectTransform::Of(_guildIcon->Owner());
    _guildRankIcon->Owner().SetActive(true);
    _guildRankIcon->Owner().transform.SetLocalPosition(_guildIcon->Owner().transform.LocalPosition());
    rankRect.SetSizeDelta(iconRect.SizeDelta());
    _guildRankIcon->SetColor(CustomColorHelper::PUR_WHITE);
    _guildRankIcon->SetSprite(content.guildRankIcon);

    _guildPowerValue->SetText(StringFormatHelper::ToThousandSeparatorFormat(content.power));
    _applicationStatusText->SetColor(content.statusColor);
    ShowBackground(content.currentState);

    // The old delegates must leave the signals before the members are overwritten, since they are
    // what Unbind is given. Otherwise a tile filled twice would call the handlers of both fills.
    if (_action) {
        onButtonClicked.Unbind(_action);
    }
    if (_tooltipAction) {
        onButtonClickedTooltip.Unbind(_tooltipAction);
    }
    _action = content.action;
    _tooltipAction = content.toolTipAction;
    if (_action) {
        onButtonClicked.Bind(_action);
    }
    if (_tooltipAction) {
        onButtonClickedTooltip.Bind(_tooltipAction);
    }

    _joinButton->RefreshTitle(content.joinButtonText);
    // Only the join action unlocks the button: content with just a tooltip action gets LOCK, and
    // its click shows the tooltip.
    _joinButton->ChangeState(_action ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK);
    _joinButton->Owner().SetActive(content.displayJoinButton);
}

void GuildTileWidget::ShowBackground(GuildSearchTileStates state)
{
    for (const GuildBackgroundContainer& look : _guildBackgroundContainer) {
        if (look.tileState == state) {
            _selectedBackgroundContainer = look;
            _searchTileSprite = Assets().Load<Sprite>(look.backgroundUrl);
        } else if (look.backgroundTileImage) {
            look.backgroundTileImage->Owner().SetActive(false);
        }
    }
    // Shown after the loop, because looks may share an image and a later entry that doesn't match
    // would hide it again. If the load gave no sprite, the image keeps its current one.
    const Handle<Image>& image = _selectedBackgroundContainer.backgroundTileImage;
    if (image && _selectedBackgroundContainer.tileState == state) {
        if (_searchTileSprite) {
            image->SetSprite(_searchTileSprite);
        }
        image->Owner().SetActive(true);
    }
}

// Relies on the base call putting the new tile at the back of _tiles.
void GuildTilePoolWidget::AddTile(int index, const Delegate<void(const std::string&)>& onTileClicked)
{
    Super::AddTile(index, onTileClicked);
    GuildTileWidget& tile = *_tiles.back();
    tile.onTileClicked.Bind(onTileClicked);
    tile.InitTile();
}

void GuildTilePoolWidget::OnDestroy()
{
    for (const Handle<GuildTileWidget>& tile : _tiles) {
        // Tiles may already be gone when the pool is destroyed.
        if (tile) {
            tile->onTileClicked.Dispose();
        }
    }
}

} // namespace Halberd
