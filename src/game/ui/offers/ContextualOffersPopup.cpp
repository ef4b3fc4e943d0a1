/*
 * Drives one popup from the state held in ContextualOffersModel. Initialize fetches the models,
 * wires the button and starts RefreshAll, which waits for the end of the frame, loads the currency
 * icon and then fills the info, the tiles and the button. While a refill is pending, a clock
 * callback rewrites the refill line and unbinds itself once the line no longer applies. Clicks on
 * a tile or on the see-all button close the popup first and then lead on to a store state or
 * popup. Closing and destruction both drop the clock callback.
 */
#include "game/ui/offers/ContextualOffersPopup.h"

#include "engine/ui/text/TextCase.h"
#include "game/ui/offers/ContextualOffersPoolWidget.h"

#include "base/tasks/Waits.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "framework/popups/PopupManager.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/ContextualOffer.h"
#include "game/data/store/ContextualOffersModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/data/time/TimeModel.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/MissingScreenGuard.h"
#include "game/flow/states/StateContexts.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/ids/StoreCategoryIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/header/CurrencyWidgets.h"
#include "game/ui/store/StoreTileWidget.h"

#include <cmath>
#include <limits>

namespace Halberd {
namespace {

using namespace ItemIdHelper;

// Given to the currency panel as its cap, so the player's balance is not measured against a real
// limit.
constexpr int NO_CAP = std::numeric_limits<int>::max();

// The filters of the see-all button.
constexpr uint32_t FILTER_ONE_OFFER = 1;
constexpr uint32_t FILTER_CATEGORY = 2;

// True for the three refresh items whose refill line RefreshTimer keeps hidden, whatever their
// quantity or remaining time.
bool IsAttemptRefill(uint32_t itemId)
{
    return itemId == CAMPAIGN_ATTEMPT_REFRESH || itemId == EVENT_ATTEMPT_REFRESH || itemId == CYCLIC_SHOP_REFRESH;
}

} // namespace

void ContextualOffersPopup::Describe(TypeBuilder<ContextualOffersPopup>& type)
{
    type.Field("currencyPanel", &Self::_currencyPanel);
    type.Field("offerTitle", &Self::_offerTitle);
    type.Field("offerDescription", &Self::_offerDescription);
    type.Field("contextualItemInfoParent", &Self::_contextualItemInfoParent);
    type.Field("refillInfo", &Self::_refillInfo);
    type.Field("currencyNeeds", &Self::_currencyNeeds);
    type.Field("itemIcon", &Self::_itemIcon);
    type.Field("storeOffersPool", &Self::_storeOffersPool);
    type.Field("seeAllOffersButton", &Self::_seeAllOffersButton).Required();
}

void ContextualOffersPopup::Initialize()
{
    IPopup::Initialize();
    // Fallback icons for the attempt items, read by GetItemIconPath when the catalogue has no
    // entry for the id.
    attemptsIconPathByItemId = {{EVENT_ATTEMPT_REFRESH, "UI\\CurrencyIcons\\CurrencyIconEventAttempts"},
                                {CAMPAIGN_ATTEMPT_REFRESH, "UI\\CurrencyIcons\\CurrencyIconCampainAttempts"},
                                {CYCLIC_SHOP_REFRESH, "UI\\CurrencyIcons\\CurrencyIconEventAttempts"}};
    contextualModel = GetTesselModel<ContextualOffersModel>(this);
    itemsModel = GetModel<ItemsConfigModel>();
    storeModel = GetTesselModel<StoreModel>(this);
    playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    timeModel = GetModel<TimeModel>();
    stateProxyService = GetTesselService<ApplicationStateProxyService>();

    if (_storeOffersPool) {
        _storeOffersPool->Init();
    }
    _seeAllOffersButton->InitButton();
    _seeAllOffersButton->RefreshTitle("CONTEXTUAL_OFFER_SEE_ALL_OFFERS"_key.GetReadable());
    _seeAllOffersButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnSeeAllOffersButtonClicked}});
    _seeAllOffersButton->ChangeState(ButtonStateEnum::NORMAL);
    closed.Add({this, &Self::PopupClosed});
    // The routine does its work at the end of the frame, so none of the texts, tiles or icons are
    // filled yet when Initialize returns.
    StartRoutine(RefreshAll());
}

// The models are tested for null because destruction may come before Initialize has fetched them,
// and UnbindTimer itself makes no such test.
void ContextualOffersPopup::OnDestroy()
{
    Super::OnDestroy();
    closed.RemoveAll(this);
    if (timeModel) {
        UnbindTimer();
    }
    const Ref<ContextualOffer> offer = contextualModel ? contextualModel->Offer() : nullptr;
    if (!_storeOffersPool || !offer) {
        return;
    }
    const std::vector<Handle<StoreTileWidget>>& tiles = _storeOffersPool->GetAllTiles();
    // Stops at the shorter of the two lists, since the pool may hold more tiles than the offer
    // uses, or fewer if the offers were never drawn.
    for (size_t index = 0; index < offer->offers.size() && index < tiles.size(); ++index) {
        if (tiles[index]) {
            tiles[index]->onClick().UnbindAll(this);
        }
    }
}

void ContextualOffersPopup::UnbindTimer()
{
    timeModel->clockTicked.UnbindAll(this);
}

// Fills the popup once. The refill line needs all three conditions: a catalogue entry, a cap other
// than zero and a refill known to TimeModel. Without them the item info block is hidden and the
// clock is never bound.
Task<> ContextualOffersPopup::RefreshAll()
{
    co_await EndOfFrame();
    const uint32_t itemId = contextualModel->itemId;
    const bool hasConfig = itemsModel->itemsById.Contains(itemId);
    const bool wantsRefill = hasConfig && ItemHelper::GetItemCap(*playerProgressionModel, *itemsModel, itemId) != 0 &&
                             timeModel->HasItemRefill(itemId);
    if (_contextualItemInfoParent) {
        _contextualItemInfoParent->SetActive(wantsRefill);
    }
    if (wantsRefill) {
        // Unbinding first keeps a repeated refresh from binding the handler twice. The bind must
        // come before the direct call, because RefreshTimer may decide to unbind; in the other
        // order that decision would be undone. The direct call fills the line without waiting for
        // the next tick.
        UnbindTimer();
        timeModel->clockTicked.Bind({this, &Self::RefreshTimer});
        RefreshTimer();
    }
    // The icon has to be set before RefreshInfo and RefreshOffers, which both read it. It stays
    // null when the currency has no catalogue entry, and that hides the currency panel.
    const Ref<ItemConfig>* currency = itemsModel->itemsById.Find(contextualModel->CurrencyType());
    currencyIcon = currency ? Assets().Load<Sprite>((*currency)->iconPath) : nullptr;
    RefreshInfo();
    RefreshOffers();
    RefreshButton();
}

void ContextualOffersPopup::RefreshInfo()
{
    if (_currencyPanel) {
        _currencyPanel->Owner().SetActive(currencyIcon != nullptr);
        if (currencyIcon) {
            _currencyPanel->SetCurrencyTile(
                currencyIcon, playerProgressionModel->GetItemQuantity(contextualModel->CurrencyType()), NO_CAP);
        }
    }
    if (_offerTitle) {
        // An offer that comes without a title has none, rather than the text of a missing key.
        const std::string& title = contextualModel->Title();
        _offerTitle->SetText(title.empty() ? "" : Localization::GetReadable(title, true));
    }
    if (_offerDescription) {
        _offerDescription->SetText(Unicode::ToUpper(contextualModel->Description()));
    }
    if (_itemIcon) {
        // With no path found, the image keeps the sprite it already has.
        if (const std::string path = GetItemIconPath(contextualModel->itemId); !path.empty()) {
            _itemIcon->SetSprite(Assets().Load<Sprite>(path));
        }
    }
    if (_currencyNeeds) {
        _currencyNeeds->SetText(std::to_string(contextualModel->amount));
    }
}

// The catalogue wins over the attempt icons: an item found there returns its own path even if that
// path is empty. An id in neither place gives an empty string.
std::string ContextualOffersPopup::GetItemIconPath(uint32_t itemId) const
{
    if (const Ref<ItemConfig>* item = itemsModel->itemsById.Find(itemId)) {
        return (*item)->iconPath;
    }
    return attemptsIconPathByItemId.GetOr(itemId, "");
}

// Puts offer number i on pooled tile number i, then tells the pool how many tiles were used.
// Without an offer the pool is left untouched.
void ContextualOffersPopup::RefreshOffers()
{
    const Ref<ContextualOffer> offer = contextualModel->Offer();
    if (!_storeOffersPool || !offer) {
        return;
    }
    for (size_t index = 0; index < offer->offers.size(); ++index) {
        StoreTileWidget& tile = _storeOffersPool->GetTile(static_cast<int>(index));
        tile.AutoreleaseResources = false;
        tile.SetStoreTile(offer->offers[index], currencyIcon, true, nullptr);
        // Pooled tiles can be handed out again with their callback still bound, and a second
        // binding would handle one click twice.
        if (!tile.onClick().HasCallback({this, &Self::OnOfferCliked})) {
            tile.onClick().Bind({this, &Self::OnOfferCliked});
        }
    }
    _storeOffersPool->EndOfRefresh(static_cast<int>(offer->offers.size()));
}

// Hidden only when there is an offer that carries no store button. With no offer at all the button
// stays, and a click then just closes the popups and signals the close.
void ContextualOffersPopup::RefreshButton()
{
    const Ref<ContextualOffer> offer = contextualModel->Offer();
    _seeAllOffersButton->Owner().SetActive(!offer || offer->storeButton.has_value());
}

// Runs once from RefreshAll and then on each clock tick, reading quantity, cap and remaining time
// afresh, so the line follows changes made while the popup is open.
void ContextualOffersPopup::RefreshTimer()
{
    if (!_refillInfo) {
        return;
    }
    _refillInfo->Owner().SetActive(true);
    const uint32_t itemId = contextualModel->itemId;
    const int quantity = playerProgressionModel->GetItemQuantity(itemId);
    const int cap = ItemHelper::GetItemCap(*playerProgressionModel, *itemsModel, itemId);
    const float seconds = timeModel->GetItemRefillRemainingTime(itemId);
    const ItemRefreshConfig* refill = itemsModel->itemRefreshesById.Find(itemId);
    const int amount = refill ? refill->amount : 0;
    // The line also goes when the next refill would reach the cap. With a cap of 10 and a refill
    // of 2, a quantity of 7 shows it (9 is below 10), but 8 hides it (10 reaches the cap).
    // Unbinding makes this final: later ticks do not bring the line back.
    if (IsAttemptRefill(itemId) || quantity >= cap || seconds < 0 || quantity + amount >= cap) {
        UnbindTimer();
        _refillInfo->Owner().SetActive(false);
        return;
    }
    // Relies on the catalogue entry that RefreshAll checked before it bound this handler.
    const ItemConfig& item = *itemsModel->itemsById.At(itemId);
    std::string text = Strings::Replace("ENERGY_REFRESH_TIMER"_key.Get(), "{:ItemName}", Localization::Get(item.name));
    // Part seconds are cut off, not rounded: 59.9 is shown as 59 seconds.
    text = Strings::Replace(text, "{:Timer}", StringFormatHelper::SecondToTime(static_cast<int>(std::trunc(seconds))));
    stringBuilder.clear();
    stringBuilder += std::to_string(amount);
    stringBuilder += ' ';
    stringBuilder += text;
    // Upper case is applied after the parts are joined, so the item name and the timer are covered
    // as well.
    _refillInfo->SetText(Cased(stringBuilder, TextCase::UPPER, true));
}

void ContextualOffersPopup::OnOfferCliked(StoreOffer& offer)
{
    // Holds a reference of its own, so the offer outlives the popup and its tiles while the rest
    // of the method uses it.
    const Ref<StoreOffer> clicked = &offer;
    storeModel->SetCurrentContextualStoreOffer(clicked);
    Close();
    // Resource offers are shown in a popup, so they leave without a state change.
    if (clicked->category == StoreCategoryIdHelper::RESOURCES_ID) {
        MissingScreenGuard::TryOpenPopup("StoreCurrencyPopup");
        return;
    }
    const TypeInfo& state = clicked->IsGacha() ? TypeOf<GachaContentState>() : TypeOf<StoreContentState>();
    StateMachine().ChangeState(state,
                               New<OfferContentStateContext>(storeModel->CurrentContextualStoreOffer()->reference));
}

// Closes every popup and signals the close before looking at the offer, so this happens even when
// there is nowhere to go. A category filter leads to a whole store screen, a single-offer filter
// to that offer's content screen, and any other type stops here.
void ContextualOffersPopup::OnSeeAllOffersButtonClicked(int)
{
    Popup().CloseAll();
    contextualModel->offerPopupClosed.Execute();
    const Ref<ContextualOffer> offer = contextualModel->Offer();
    if (!offer || !offer->storeButton) {
        return;
    }
    const StoreFilter& filter = *offer->storeButton;
    const bool isGacha = contextualModel->OffersType() == StoreOfferTypeEnum::GACHA;
    if (filter.type == FILTER_CATEGORY) {
        storeModel->SetCurrentStoreCategoryId(filter.categoryId);
        // The category is set in either case; the state changes only when the matching store is
        // not already the current one.
        const Handle<StateController> current = StateMachine().CurrentState();
        if (isGacha && !(current && current->Is<GachaStoreState>())) {
            stateProxyService->ChangeState<GachaStoreState>();
        } else if (!isGacha && !(current && current->Is<StoreState>())) {
            stateProxyService->ChangeState<StoreState>();
        }
        return;
    }
    if (filter.type != FILTER_ONE_OFFER) {
        return;
    }
    // The filter keeps the offer id as text. Text that is not a number, or a number matching no
    // offer, ends the method with the popups closed and the state unchanged.
    const std::optional<uint32_t> reference = Numbers::TryParse<uint32_t>(filter.offerId);
    const Ref<StoreOffer> target = reference ? storeModel->FindOfferByReference(*reference) : nullptr;
    if (!target) {
        return;
    }
    storeModel->SetCurrentContextualStoreOffer(target);
    const TypeInfo& state = isGacha ? TypeOf<GachaContentState>() : TypeOf<StoreContentState>();
    StateMachine().ChangeState(state, New<OfferContentStateContext>(target->reference));
}

// Tells listeners of the model that the popup has gone, after the clock callback has been dropped.
void ContextualOffersPopup::PopupClosed(IPopup&)
{
    UnbindTimer();
    contextualModel->offerPopupClosed.Execute();
}

} // namespace Halberd
