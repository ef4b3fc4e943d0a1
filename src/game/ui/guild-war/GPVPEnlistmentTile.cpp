/*
 * Builds and fills one pin of the enlistment map, with its card, buttons and guild tokens. The
 * pool initialises each tile as it adds it, which creates the buttons and tokens once;
 * SetEnlistmentTile relies on them and may then run as often as the data changes, only switching
 * and refilling them. Clicks go out through the tile's signals with the id it holds at that
 * moment.
 */
#include "game/ui/guild-war/GPVPEnlistmentTile.h"

#include "base/object/Global.h"
#include "base/text/Unicode.h"
#include "engine/render/Screen.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/ui/guild-war/GuildTokenWidget.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr int TOKEN_COUNT = 3;

/// The share of the screen's height below which no card may reach.
constexpr float LOWEST_CARD_END = 0.8F;
// How far the bottom edge of a flipped card sits above its parent's pivot, in local units.
constexpr float FLIPPED_CARD_OFFSET = 10;

} // namespace

void GPVPEnlistmentTile::Describe(TypeBuilder<GPVPEnlistmentTile>& type)
{
    type.Field("standardButtonTemplate", &Self::_standardButtonTemplate).Required();
    type.Field("priceButtonTemplate", &Self::_priceButtonTemplate).Required();
    type.Field("guildTokenTemplate", &Self::_guildTokenTemplate).Required();
    type.Field("buttonParent", &Self::_buttonParent).Required();
    type.Field("guildTokenParent", &Self::_guildTokenParent).Required();
    type.Field("enlistmentTile", &Self::_enlistmentTile).Required();
    type.Field("enlistmentName", &Self::_enlistmentName).Required();
    type.Field("pinName", &Self::_pinName).Required();
    type.Field("root", &Self::_root).Required();
}

/// Button names carry the tile's id, so that every tile's buttons can be told apart.
void GPVPEnlistmentTile::InitEnlistmentTile()
{
    SceneObject& enter = Instantiate(*_standardButtonTemplate, &_buttonParent->Owner());
    SceneObject& unlock = Instantiate(*_priceButtonTemplate, &_buttonParent->Owner());
    enter.SetName(fmt::format("{}{}", enter.Name(), Owner().InstanceId()));
    unlock.SetName(fmt::format("{}{}", unlock.Name(), Owner().InstanceId()));
    _enterButton = &enter.RequireComponent<HB_StandardButton>();
    _unlockButton = &unlock.RequireComponent<HB_TitlePriceButton>();

    _enterButton->InitButton();
    // The id is read when the click comes, not captured here, so callbacks set once stay right
    // after the tile is given another enlistment.
    _enterButton->SetState(ButtonStateEnum::CALL_TO_ACTION,
                           {.callback = {this, [this](int) { onEnterClicked.Execute(_enlistmentId); }}});
    _enterButton->SetState(ButtonStateEnum::LOCK,
                           {.callback = {this, [this](int) { onLockClicked.Execute(_enlistmentId); }}});
    _enterButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);

    _unlockButton->InitButton();
    // Shared by the affordable and the unaffordable state: the listener is told of the press
    // either way and has to tell the two apart itself.
    const ButtonCallback unlockClicked = {this, [this](int) { onUnlockClicked.Execute(_enlistmentId); }};
    _unlockButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = unlockClicked});
    _unlockButton->SetState(ButtonStateEnum::NOT_ENOUGH, {.callback = unlockClicked});
    _unlockButton->SetState(ButtonStateEnum::LOCK,
                            {.callback = {this, [this](int) { onLockClicked.Execute(_enlistmentId); }}});
    _unlockButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);

    for (int index = 0; index < TOKEN_COUNT; ++index) {
        SceneObject& token = Instantiate(*_guildTokenTemplate, _guildTokenParent.Get());
        _guildTokens.push_back(&token.RequireComponent<GuildTokenWidget>());
        _guildTokens.back()->InitGuildToken();
    }
}

void GPVPEnlistmentTile::SetEnlistmentTile(const GPVPEnlistmentTileData& data)
{
    PlacePin(data);
    _enlistmentId = data.enlistmentId;
    _enlistmentName->SetText(Unicode::ToUpper(data.enlistmentName));
    _pinName->SetText(Unicode::ToUpper(data.isUnlocked ? data.availableText : data.lockedText));

    // Exactly one of the two buttons is active, and only that one is refreshed below.
    _enterButton->Owner().SetActive(data.isUnlocked);
    _unlockButton->Owner().SetActive(!data.isUnlocked);
    if (data.isUnlocked) {
        _enterButton->RefreshTitle(Unicode::ToUpper(data.enterButtonText));
        _enterButton->ChangeState(data.isSpectating ? ButtonStateEnum::LOCK : ButtonStateEnum::CALL_TO_ACTION);
    } else {
        _unlockButton->RefreshTitle(Unicode::ToUpper(data.unlockButtonText));
        _unlockButton->RefreshCurrency(data.unlockCurrencySprite, data.unlockCurrencyAmount);
        // Spectating comes before the price, so a spectator sees the lock even when there is
        // enough to pay.
        const ButtonStateEnum state = data.isSpectating ? ButtonStateEnum::LOCK
                                      : data.hasEnough  ? ButtonStateEnum::CALL_TO_ACTION
                                                        : ButtonStateEnum::NOT_ENOUGH;
        _unlockButton->ChangeState(state);
    }

    // Tokens are reused and never added here: two icons fill the first two and hide the third, and
    // icons past the third are not shown. Only the first token can be marked as featured.
    for (size_t index = 0; index < _guildTokens.size(); ++index) {
        GuildTokenWidget& token = *_guildTokens[index];
        token.Owner().SetActive(index < data.tokenIcons.size());
        if (index < data.tokenIcons.size()) {
            token.SetGuildToken(data.tokenIcons[index], index == 0 && data.isFeatured, data.isUnlocked);
        }
    }
}

RectTransform& GPVPEnlistmentTile::GetButtonTransform() const
{
    // The parent of both buttons, so the result holds whether the tile shows enter or unlock.
    return *_buttonParent;
}

/// On a screen narrower than the reference, the heights are scaled to its height.
void GPVPEnlistmentTile::PlacePin(const GPVPEnlistmentTileData& data)
{
    const Screen& screen = Global<Screen>();
    const float screenHeight = static_cast<float>(screen.Height());
    float yPosition = data.yPosition;
    // Against a 1920 by 1080 reference, a 1024 by 768 screen is narrower (1.33 against 1.78), so a
    // height of 540 becomes 768 / 1080 * 540 = 384, then is divided by the tile's world scale to
    // give local units. On wider screens the height is used as it comes.
    if (data.referenceScreenWidth / data.referenceScreenHeight > screen.Aspect()) {
        yPosition = screenHeight / data.referenceScreenHeight * yPosition / GetTransform().LossyScale().y;
    }
    // Negated because yPosition is counted downwards, while anchored positions grow upwards.
    _root->SetAnchoredPosition({0, -yPosition});
    FlipIfBelowScreen(yPosition, data.referenceScreenHeight);
}

/// A card that would reach too low opens upwards from its pin, and stays so.
void GPVPEnlistmentTile::FlipIfBelowScreen(float yPosition, float referenceScreenHeight)
{
    const float screenHeight = static_cast<float>(Global<Screen>().Height());
    // On a 1080 high screen with the same reference height, the limit is 864. A card 400 high
    // stays put at height 400, ending at 800, but flips at 500, where it would end at 900.
    const float cardHeight = _enlistmentTile->Size().y * (screenHeight / referenceScreenHeight);
    if (LOWEST_CARD_END * screenHeight >= yPosition + cardHeight) {
        return;
    }
    _enlistmentTile->SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
    // With the pivot on its bottom edge, the card extends upwards from the position set next.
    _enlistmentTile->SetPivot({0.5F, 0});
    _enlistmentTile->GetTransform().SetLocalPosition({0, FLIPPED_CARD_OFFSET, 0});
}

void GPVPEnlistmentTilePoolWidget::AddTile(int index, const std::monostate& args)
{
    Super::AddTile(index, args);
    // The base has just appended the new tile, so it is the last one; its buttons must exist
    // before any data is set on it.
    _tiles.back()->InitEnlistmentTile();
}

} // namespace Halberd
