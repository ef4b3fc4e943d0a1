/*
 * Lets the player open reward crates one after another. A tap on either open button only
 * dispatches a claim; when the guild model signals that the crate was claimed, the panel is shown
 * and its content and the first button are refreshed. Both buttons take their price from the
 * season's information and their state from CanOpen, so they agree on whether another crate can be
 * paid for.
 */
#include "game/ui/guild-war/GuildRewardGachaView.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/player/RewardModel.h"
#include "game/flow/events/PvpEvents.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/ui/header/CurrencyWidgets.h"
#include "game/ui/items/ItemPoolWidget.h"

#include <limits>

namespace Halberd {
namespace {

/// Tiles show the quantity and count as found.
constexpr int REWARD_TILE_MASK = 5;

} // namespace

// All three are optional, so each use of them is guarded by a null check.
void GuildRewardGachaView::Describe(TypeBuilder<GuildRewardGachaView>& type)
{
    type.Field("firstOpenButton", &Self::_firstOpenButton);
    type.Field("panel", &Self::_panel);
    type.Field("closeButton", &Self::_closeButton);
}

void GuildRewardGachaView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    // The panel opens on this signal and not on the tap, so it appears only once a claim has gone
    // through.
    _guildModel->gachaClaimed.Bind({this, &Self::OnGachaClaimed});
    _guildModel->ownGuildUpdated.Bind({this, &Self::RefreshFirstOpenButton});
    if (_firstOpenButton) {
        _firstOpenButton->InitButton();
        const ReadableText title = "GUILD_WAR_CRATE_OPEN"_key.GetReadable(true);
        _firstOpenButton->SetState(ButtonStateEnum::CALL_TO_ACTION,
                                   {.callback = {this, &Self::OnOpenButtonClick}, .title = title});
        // Same title but no callback: the button still reads as the crate's button while a tap on
        // it does nothing.
        _firstOpenButton->SetState(ButtonStateEnum::DISABLED, {.title = title});
    }
    if (_closeButton) {
        _closeButton->InitButton();
        _closeButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnCloseButtonClick}});
    }
    if (_panel) {
        _panel->SetActive(false);
    }
    // The signals report only later changes, so the first state has to be set here.
    RefreshFirstOpenButton();
}

// The model may outlive the view, so its signals must let go of the view here. The check covers a
// view destroyed before it had a model.
void GuildRewardGachaView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_guildModel) {
        _guildModel->gachaClaimed.UnbindAll(this);
        _guildModel->ownGuildUpdated.UnbindAll(this);
    }
}

void GuildRewardGachaView::OnEnable()
{
    Super::OnEnable();
    // Enabling can come before the model is there; the refresh is then left to
    // OnCustomTesselReady, which ends with the same call.
    if (_guildModel) {
        RefreshFirstOpenButton();
    }
}

void GuildRewardGachaView::OnGachaClaimed()
{
    if (_panel) {
        _panel->SetActive(true);
    }
    RefreshAll();
    // The claim may have used up the currency, so the button outside the panel is checked again
    // too.
    RefreshFirstOpenButton();
}

// Serves both open buttons. Nothing is spent or shown here; the outcome comes back through
// OnGachaClaimed.
void GuildRewardGachaView::OnOpenButtonClick(int)
{
    Dispatch(New<GuildPvpEvent>(GuildPvpEvent::CLAIM_GACHA));
}

void GuildRewardGachaView::OnClosePopup()
{
    Super::OnClosePopup();
    if (_panel) {
        _panel->SetActive(false);
    }
}

void GuildRewardGachaView::RefreshCurrency()
{
    const Ref<GuildPvpSeasonInfoConfig>& season = _guildModel->seasonInfo;
    if (!season) {
        return;
    }
    const uint32_t currency = season->gachaCurrencyReference;
    // Only a refillable currency has a cap to look up. For the others the largest int stands for
    // no limit.
    const int cap = ItemIdHelper::IsItemRefillable(currency)
                        ? ItemHelper::GetItemCap(*_playerProgressionModel, *_itemsConfigModel, currency)
                        : std::numeric_limits<int>::max();
    _currencyWidget->Owner().SetActive(true);
    _currencyWidget->SetCurrencyTile(CurrencyIcon(), _playerProgressionModel->GetItemQuantity(currency), cap);
}

// Tiles are filled from index 0 without gaps: three rewards use tiles 0, 1 and 2, and EndOfRefresh
// receives 3.
void GuildRewardGachaView::RefreshRewards()
{
    _rewardList->Owner().SetActive(true);
    int index = 0;
    for (const auto& [itemId, quantity] : _rewardModel->battleRewards) {
        // An item missing from the configuration still gets its tile and quantity, only with a
        // null sprite, so no reward is dropped from the list.
        const Ref<ItemConfig> item = _itemsConfigModel->itemsById.GetOr(itemId, nullptr);
        _rewardList->GetTile(index++).SetItemTile(item ? AssetBundlesHelper::LoadSpriteOrFallback(item->iconPath)
                                                       : nullptr,
                                                  quantity, itemId, REWARD_TILE_MASK, true);
    }
    _rewardList->EndOfRefresh(index);
}

void GuildRewardGachaView::RefreshButton()
{
    const Ref<GuildPvpSeasonInfoConfig>& season = _guildModel->seasonInfo;
    // Listeners add up, and one tap must open one crate.
    _openButton->ClearState(ButtonStateEnum::CALL_TO_ACTION);
    _openButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnOpenButtonClick},
                                                            .title = "OPEN_ANOTHER"_key.GetReadable(true)});
    // Without a season the price shows as 0, but the button does not become free: CanOpen is false
    // then and the next line disables it.
    _openButton->RefreshCurrency(CurrencyIcon(), season ? season->gachaPrice : 0);
    _openButton->ChangeState(CanOpen() ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::DISABLED);
}

/// The crate's own button, whose state follows the player's stock of the season's currency.
void GuildRewardGachaView::RefreshFirstOpenButton()
{
    const Ref<GuildPvpSeasonInfoConfig>& season = _guildModel->seasonInfo;
    // Without a season the button keeps its present state and price, unlike the panel's button,
    // which is disabled.
    if (!_firstOpenButton || !season) {
        return;
    }
    _firstOpenButton->RefreshCurrency(CurrencyIcon(), season->gachaPrice);
    _firstOpenButton->ChangeState(CanOpen() ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::DISABLED);
}

// The one test behind both open buttons. A missing season counts as not affordable.
bool GuildRewardGachaView::CanOpen() const
{
    const Ref<GuildPvpSeasonInfoConfig>& season = _guildModel->seasonInfo;
    return season && _playerProgressionModel->CanAfford(season->gachaCurrencyReference, season->gachaPrice);
}

// Null when there is no season, when its currency is not among the configured items or when the
// sprite cannot be loaded.
Ref<Sprite> GuildRewardGachaView::CurrencyIcon() const
{
    const Ref<GuildPvpSeasonInfoConfig>& season = _guildModel->seasonInfo;
    const Ref<ItemConfig> currency =
        season ? _itemsConfigModel->itemsById.GetOr(season->gachaCurrencyReference, nullptr) : nullptr;
    return currency ? AssetBundlesHelper::LoadSpriteOrNone(currency->iconPath) : nullptr;
}

} // namespace Halberd
