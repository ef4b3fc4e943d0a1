/*
 * Drives one store button through its three states, CALL_TO_ACTION, LOCK and NOT_ENOUGH, for
 * whichever offer the store model holds as current. Refresh derives state, title and price from
 * the offer and the player's progress; it runs on enabling, when the contextual offer is reset,
 * and from OnUpdate when the displayed state no longer fits. Each state has its own click handler:
 * buying, explaining the lock, or raising an event about the missing currency. The offer is not
 * stored here but read again through CurrentOffer each time, so it can be null at any call.
 */
#include "game/ui/store/StoreBuyButtonView.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameParts.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/BuyContext.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/events/BuyEvent.h"
#include "game/flow/events/MissionEvents.h"
#include "game/helpers/tracking/TrackingHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/meta/store/StoreCommands.h"
#include "game/presentation/loading-times/KPITrackingService.h"

#include <fmt/format.h>

namespace Halberd {

// An offer is claimable when its price is exactly zero or when either kind of free gacha is
// available, so one with a normal price can still be claimed.
bool StoreBuyButtonView::CanBeClaimed(const StoreOffer& offer, const PlayerProgressionModel& player)
{
    return offer.GetPrice() == 0 || offer.CanClaimFreeGacha() || offer.CanClaimFreeItemGacha(player);
}

// Answers only whether payment is possible, not whether the offer is in stock or unexpired. Real
// money always passes, since it is not held in the player's progression; other currencies are
// compared with the player's holdings.
bool StoreBuyButtonView::CanBeBought(const StoreOffer& offer, const PlayerProgressionModel& player)
{
    if (CanBeClaimed(offer, player) || offer.isRealMoney) {
        return true;
    }
    return player.CanAfford(offer.currencyType, static_cast<int>(offer.GetPrice()));
}

void StoreBuyButtonView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _kpiTrackingService = GetService<KPITrackingService>();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);
    _dateModel = GetTesselModel<DateModel>(this);
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _gearsConfigModel = GetModel<GearsConfigModel>();
    _lootTablesConfigModel = GetModel<LootTablesConfigModel>();
    _campaignsConfigModel = GetModel<CampaignsConfigModel>();
    _iapModel = GetModel<IAPModel>();

    buyButton = &Owner().RequireComponent<HB_TitlePriceButton>();
    buyButton->InitButton();
    buyButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnBuyClicked}});
    buyButton->SetState(ButtonStateEnum::LOCK, {.callback = {this, &Self::OnLockedClicked}});
    buyButton->SetState(ButtonStateEnum::NOT_ENOUGH, {.callback = {this, &Self::OnNotEnoughClicked}});
    // An enable that came before the models and the button were set returned early, so it is
    // repeated now that they exist.
    if (IsEnabled()) {
        OnEnable();
    }
}

void StoreBuyButtonView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_storeModel) {
        _storeModel->currentContextualOfferReseted.UnbindAll(this);
    }
}

void StoreBuyButtonView::OnEnable()
{
    Super::OnEnable();
    if (!_storeModel || !buyButton) {
        return;
    }
    Refresh();
    // OnEnable can also be called from OnCustomTesselReady, so the check keeps the handler from
    // being bound twice.
    if (!_storeModel->currentContextualOfferReseted.HasCallback({this, &Self::OnContextualOfferReset})) {
        _storeModel->currentContextualOfferReseted.Bind({this, &Self::OnContextualOfferReset});
    }
}

void StoreBuyButtonView::OnDisable()
{
    Super::OnDisable();
    if (_storeModel) {
        // A disabled button misses resets, but OnEnable refreshes before it binds again and so
        // catches up.
        _storeModel->currentContextualOfferReseted.Unbind({this, &Self::OnContextualOfferReset});
    }
}

void StoreBuyButtonView::OnContextualOfferReset()
{
    Refresh();
}

Ref<StoreOffer> StoreBuyButtonView::CurrentOffer() const
{
    return _storeModel ? _storeModel->CurrentStoreOffer() : nullptr;
}

// Claimable offers are handled first and return with no price. For the rest, being out of stock or
// expired takes precedence over lacking currency: an expired offer costing 100 is locked even when
// the player holds 80, while a current one becomes NOT_ENOUGH.
void StoreBuyButtonView::Refresh()
{
    const Ref<StoreOffer> offer = CurrentOffer();
    if (!offer || !buyButton) {
        return;
    }
    const PlayerProgressionModel& player = *_playerProgressionModel;

    if (CanBeClaimed(*offer, player)) {
        std::string title = "CLAIM"_key.ToUpper();
        if (offer->CanClaimFreeGacha()) {
            // The number of free uses is appended, so a stack of 2 adds " (2)". An offer that is
            // claimable only because its price is zero gets no number.
            title += fmt::format(" ({})", offer->freeCurrentStack);
        } else if (offer->CanClaimFreeItemGacha(player)) {
            title += fmt::format(" ({})", offer->GetFreeItemCurrentStack(player));
        }
        buyButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
        buyButton->RefreshTitle(title);
        buyButton->RefreshCurrency(nullptr, 0);
        return;
    }

    // This is the default for a purchasable offer; the checks below replace it when something
    // stands in the way.
    buyButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    buyButton->RefreshTitle("BUY"_key.GetReadable(true));
    if (offer->IsOutOfStock() || offer->IsExpired(*_dateModel)) {
        buyButton->ChangeState(ButtonStateEnum::LOCK);
    } else if (!offer->isRealMoney && !CanBeBought(*offer, player)) {
        buyButton->ChangeState(ButtonStateEnum::NOT_ENOUGH);
    }
    RefreshPrice(*offer);
}

void StoreBuyButtonView::RefreshPrice(const StoreOffer& offer)
{
    if (offer.isRealMoney) {
        buyButton->RefreshRealCurrency(offer.GetFormattedPrice());
        return;
    }
    // A currency id without a config gives a null icon, and the amount is still passed on.
    const Ref<ItemConfig> currency = _itemsConfigModel->itemsById.GetOr(offer.currencyType, nullptr);
    const Ref<Sprite> icon = currency ? GameAccessor::Assets().Load<Sprite>(currency->iconPath) : nullptr;
    buyButton->RefreshCurrency(icon, static_cast<int>(offer.GetPrice()));
}

// An offer can expire simply because time passes, so the conditions are checked again on each
// update. Refresh is called only when the displayed state looks out of date.
void StoreBuyButtonView::OnUpdate()
{
    const Ref<StoreOffer> offer = CurrentOffer();
    if (!_playerSessionModel || !offer || !_dateModel || !buyButton) {
        return;
    }
    // A real-money purchase locks the button until the store or the game server has answered.
    if (buyButton->CurrentStateId() == ButtonStateEnum::LOCK && offer->isRealMoney &&
        !_iapModel->isPurchaseInProgress && !offer->IsOutOfStock() && !offer->IsExpired(*_dateModel)) {
        // Reached once no real-money purchase is in progress and the offer is still available, so
        // the button leaves the lock set by OnBuyClicked.
        Refresh();
        return;
    }
    // Beyond that case only an active button is checked; one in LOCK or NOT_ENOUGH keeps its state
    // until Refresh is called from elsewhere.
    if (buyButton->CurrentStateId() != ButtonStateEnum::CALL_TO_ACTION) {
        return;
    }
    const PlayerProgressionModel& player = *_playerProgressionModel;
    const bool isPayable = CanBeClaimed(*offer, player) || CanBeBought(*offer, player);
    if (offer->IsExpired(*_dateModel) || offer->IsOutOfStock() || !isPayable) {
        Refresh();
    }
}

void StoreBuyButtonView::OnBuyClicked(int)
{
    // Locked until the next refresh, so that a second tap sends no second purchase.
    buyButton->ChangeState(ButtonStateEnum::LOCK);
    const Ref<StoreOffer> offer = CurrentOffer();
    if (!offer || offer->IsExpired(*_dateModel)) {
        return;
    }
    if (offer->isRealMoney) {
        // The flag lives on the shared model, so a purchase begun through another button also
        // blocks this one. It is set before the dispatch, so that OnUpdate does not release the
        // lock while the purchase is pending. This class only sets it and never clears it.
        if (!_iapModel->isPurchaseInProgress) {
            _iapModel->isPurchaseInProgress = true;
            GameAccessor::Dispatch(PurchaseRealMoneyOfferCommand{.Offer = offer});
        }
        return;
    }

    // Real-money purchases have returned by now, so only the remaining kinds are measured,
    // starting before their event or command goes out.
    _kpiTrackingService->StartMeasuring(TrackingHelper::LOADING_TIMES_PURCHASE_ITEM);
    // The attempt kind picks the route: EVENT raises an energy purchase, CAMPAIGN resets the daily
    // completion of the offer's mission, and an offer that refreshes no attempts goes out as an
    // ordinary purchase command.
    if (offer->attemptKind == AttemptRefreshKind::EVENT) {
        Dispatch(New<EventEvent>(EventEvent::BUY_ENERGY));
    } else if (offer->attemptKind == AttemptRefreshKind::CAMPAIGN) {
        // The mission is looked up first, and an id that is not in the config raises no event.
        if (const Ref<MissionConfig> mission =
                _campaignsConfigModel->missionsById.GetOr(offer->attemptRefreshMissionId, nullptr)) {
            Dispatch(New<CampaignEvent>(CampaignEvent::RESET_MISSION_DAILY_COMPLETION, mission->missionId));
        }
    } else if (!offer->IsAttemptRefreshOffer()) {
        GameAccessor::Dispatch(PurchaseUnrealOfferCommand(offer));
    }
}

void StoreBuyButtonView::OnNotEnoughClicked(int)
{
    const Ref<StoreOffer> offer = CurrentOffer();
    if (!offer) {
        return;
    }
    // Both the price and the amount held travel in the context, so a listener can work out the
    // shortfall: with a price of 100 and 80 held, 20 are missing.
    const Price cost(offer->currencyType, static_cast<int>(offer->GetPrice()));
    const int held = _playerProgressionModel->GetItemQuantity(offer->currencyType);
    const BuyMessage message{.transform = &Owner(), .text = "NOT_ENOUGH_CURRENCY"_key.Get()};
    Dispatch(New<BuyEvent>(BuyEvent::TRIGGER_BUY_EVENT, New<DefaultBuyContext>(cost, held, message)));
}

void StoreBuyButtonView::OnLockedClicked(int)
{
    const Ref<StoreOffer> offer = CurrentOffer();
    // Only expiry has a text of its own; a lock for any other reason, or a missing offer, gets the
    // refresh text.
    const bool isExpired = offer && offer->IsExpired(*_dateModel);
    GameAccessor::Dispatch(DisplayFloatingTextCommand{
        .transform = &Owner(),
        .text = isExpired ? "FLOATING_STORE_OFFER_EXPIRED"_key.GetReadable()
                          : "FLOATING_NOT_ENOUGH_REFRESH"_key.GetReadable(),
    });
}

} // namespace Halberd
