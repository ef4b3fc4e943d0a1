/*
 * Fills the full view of the store's current offer: the currency header, the contextual panel and
 * its refill countdown. CommonRefresh is the entry point: it takes the offer from the store model,
 * lets the base draw the shared parts, then updates the header and the panel. The panel settles on
 * an item id first, because that id decides which countdown is bound to the clock tick. From then
 * on each tick rebuilds the refill text through the shared string buffer, until the view is
 * destroyed and the countdowns are unbound. Initialize has to run before any of this, since it
 * fetches the models.
 */
#include "game/ui/store/AbstractStoreContentView.h"

#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextCase.h"
#include "framework/core/GameParts.h"
#include "framework/extensions/ImageExtensions.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/loot/LootReward.h"
#include "game/data/loot/LootTable.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/ContextualOffer.h"
#include "game/data/store/ContextualOffersModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/flow/events/ApplicationEvents.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/text/CustomText.h"

#include <fmt/format.h>

namespace Halberd {

void StoreContentViewBase::Describe(TypeBuilder<StoreContentViewBase>& type)
{
    type.Field("offerIcon", &Self::_offerIcon);
    type.Field("contextualOfferInfoParent", &Self::_contextualOfferInfoParent);
    type.Field("contextualOfferItemParent", &Self::_contextualOfferItemParent);
    type.Field("refillInfo", &Self::_refillInfo);
    type.Field("missingInfo", &Self::_missingInfo);
    type.Field("currencyNeeds", &Self::_currencyNeeds);
    type.Field("currencyNeedsIcon", &Self::_currencyNeedsIcon);
    type.Field("contextualOfferDescription", &Self::_contextualOfferDescription);
}

// The flag is tested before the base call because the base sets it; tested afterwards, it would
// already be true and the models below would never be fetched.
void StoreContentViewBase::Initialize()
{
    if (IsInitialized()) {
        return;
    }
    Super::Initialize();
    _eventModel = GetTesselModel<EventModel>(this);
    _contextualOffersModel = GetTesselModel<ContextualOffersModel>(this);
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _gearsConfigModel = GetModel<GearsConfigModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
}

void StoreContentViewBase::OnDestroy()
{
    Super::OnDestroy();
    // The time model is fetched during initialisation, so it is still null when the view goes
    // without having been initialised, and UnbindClockTick would dereference it.
    if (_timeModel) {
        UnbindClockTick();
    }
    if (autoReleaseResources) {
        ImageExtensions::Unload(_offerIcon.Get());
        ImageExtensions::Unload(_currencyNeedsIcon.Get());
    }
}

// The offer has to be replaced before the base call, which draws the title, countdown and
// frequency from it. With no current offer, the header and the contextual panel keep their last
// state, as both steps below dereference the offer.
void StoreContentViewBase::CommonRefresh()
{
    currentOffer = _storeModel->CurrentStoreOffer();
    Super::CommonRefresh();
    if (currentOffer) {
        RefreshHeaderCurrency();
        RefreshContextualOfferSpecificInfo();
    }
}

// An offer paid in real money needs no balance in the header, so the header is hidden. A currency
// id missing from the item config leaves the header as it was.
void StoreContentViewBase::RefreshHeaderCurrency()
{
    if (currentOffer->isRealMoney) {
        HideCurrencyHeader();
        return;
    }
    if (const Ref<ItemConfig> currency = _itemsConfigModel->itemsById.GetOr(currentOffer->currencyType, nullptr)) {
        SetCurrencyHeader(*currency);
    }
}

// Starts from the contextual model's item and replaces it with the first single reward of the
// offer's first loot table. If the offer has no loot reference, or the table is missing or has no
// single rewards, the contextual item stands.
void StoreContentViewBase::SetItemId()
{
    itemId = _contextualOffersModel->itemId;
    if (!currentOffer || currentOffer->lootReferences.empty()) {
        return;
    }
    const LootTable* table = _lootTablesConfigModel->FindTable(currentOffer->lootReferences.front());
    if (table && !table->singleLootRewards.empty()) {
        itemId = table->singleLootRewards.front()->itemId;
    }
}

// Unbinding first keeps repeated refreshes from stacking the same listener. The direct call at the
// end fills the text at once instead of leaving it stale until the next tick.
void StoreContentViewBase::BindCountdown(void (StoreContentViewBase::*countdown)())
{
    _timeModel->clockTicked.Unbind({this, countdown});
    _timeModel->clockTicked.Bind({this, countdown});
    (this->*countdown)();
}

void StoreContentViewBase::RefreshContextualOfferSpecificInfo()
{
    if (_refillInfo) {
        SetItemId();
        if (_contextualOfferItemParent) {
            _contextualOfferItemParent->SetActive(true);
        }
        if (itemId == ItemIdHelper::CAMPAIGN_ATTEMPT_REFRESH) {
            BindCountdown(&Self::RefreshCampaignAttemptsTimer);
        } else if (itemId == ItemIdHelper::EVENT_ATTEMPT_REFRESH) {
            BindCountdown(&Self::RefreshEventAttemptsTimer);
        } else if (itemId == ItemIdHelper::CYCLIC_SHOP_REFRESH) {
            BindCountdown(&Self::RefreshCyclicShopTimer);
        } else {
            // Set before binding, because BindCountdown runs RefreshOtherTimer immediately and
            // that reads energyItem. An unknown id gives null, which hides the refill text.
            energyItem = _itemsConfigModel->itemsById.GetOr(itemId, nullptr);
            BindCountdown(&Self::RefreshOtherTimer);
        }
    }

    const bool isContextual = currentOffer->isContextualOffer;
    if (_contextualOfferInfoParent) {
        _contextualOfferInfoParent->SetActive(isContextual);
    }
    if (_contextualOfferItemParent) {
        // Must follow the countdown choice above: RefreshOtherTimer may just have hidden the
        // refill text, and the item panel follows that result. A view without refill text hides
        // the panel.
        _contextualOfferItemParent->SetActive(_refillInfo && _refillInfo->Owner().IsActiveSelf());
    }

    if (_missingInfo) {
        _missingInfo->Owner().SetActive(isContextual);
        if (isContextual) {
            _missingInfo->SetText(_contextualOffersModel->Title());
        }
    }
    if (_currencyNeeds) {
        _currencyNeeds->Owner().SetActive(isContextual);
        if (isContextual) {
            _currencyNeeds->SetText(std::to_string(_contextualOffersModel->amount));
        }
    }
    if (_currencyNeedsIcon) {
        _currencyNeedsIcon->Owner().SetActive(isContextual);
        // The path is empty when the offer isn't contextual or the id has no known icon; nothing
        // is loaded then and the image keeps its sprite.
        const std::string path = isContextual ? GetItemIconPath(_contextualOffersModel->itemId) : std::string();
        if (!path.empty()) {
            _currencyNeedsIcon->SetSprite(GameAccessor::Assets().Load<Sprite>(path));
        }
    }
    if (_contextualOfferDescription) {
        _contextualOfferDescription->Owner().SetActive(true);
        _contextualOfferDescription->SetText(GetOfferDescription());
    }
}

std::string StoreContentViewBase::GetOfferDescription() const
{
    return Localization::Get(currentOffer->descKey);
}

// Looks through the items, then the gear, then the table of icons for ids that are neither. An id
// found in several places takes the first match, even if its path is empty; an id found nowhere
// gives an empty string.
std::string StoreContentViewBase::GetItemIconPath(uint32_t id) const
{
    if (const Ref<ItemConfig> item = _itemsConfigModel->itemsById.GetOr(id, nullptr)) {
        return item->iconPath;
    }
    if (const Ref<ItemConfig> gear = _gearsConfigModel->gearItemsById.GetOr(id, nullptr)) {
        return gear->iconPath;
    }
    return PathHelper::NonItemIconPathByItemId().GetOr(id, std::string());
}

// Removes every countdown rather than remembering which one the last refresh chose. A new
// countdown passed to BindCountdown needs its line here too, or the clock would keep a listener to
// a destroyed view. The time model must not be null.
void StoreContentViewBase::UnbindClockTick()
{
    _timeModel->clockTicked.Unbind({this, &Self::RefreshCampaignAttemptsTimer});
    _timeModel->clockTicked.Unbind({this, &Self::RefreshEventAttemptsTimer});
    _timeModel->clockTicked.Unbind({this, &Self::RefreshCyclicShopTimer});
    _timeModel->clockTicked.Unbind({this, &Self::RefreshOtherTimer});
    _timeModel->clockTicked.Unbind({this, &Self::RefreshTimer});
}

// Shows whatever the calling countdown has just left in stringBuilder, in upper case. It also
// reactivates the text, which RefreshOtherTimer may have hidden on an earlier tick.
void StoreContentViewBase::ShowRefillText()
{
    _refillInfo->SetText(Cased(stringBuilder, TextCase::UPPER, true));
    _refillInfo->Owner().SetActive(true);
}

void StoreContentViewBase::RefreshCampaignAttemptsTimer()
{
    stringBuilder = Strings::Replace(Localization::Get("ENERGY_TIMER_FULL"), "{:Timer}",
                                     StringFormatHelper::SecondToTime(_dateModel->SecondsBeforeLocalReset()));
    ShowRefillText();
}

// The event comes from the first offer of the contextual offer. Clearing the buffer first matters
// because it is shared: when there is no offer, no known event or no time left, the text comes out
// blank instead of repeating an older countdown.
void StoreContentViewBase::RefreshEventAttemptsTimer()
{
    stringBuilder.clear();
    const Ref<ContextualOffer>& contextual = _contextualOffersModel->Offer();
    if (contextual && !contextual->offers.empty()) {
        const uint32_t eventId = contextual->offers.front()->attemptRefreshMissionId;
        const Ref<EventConfig> event = _eventModel->idToEventConfig.GetOr(eventId, nullptr);
        const float remaining = _timeModel->GetEventRefillRemainingTime(eventId);
        if (event && remaining > 0) {
            std::string timer = Strings::Replace(Localization::Get("ENERGY_REFRESH_TIMER"), "{:ItemName}",
                                                 Localization::Get("EVENT_ATTEMPT"));
            timer = Strings::Replace(timer, "{:Timer}", StringFormatHelper::SecondToTime(static_cast<int>(remaining)));
            stringBuilder = fmt::format("{} {}", event->GetRefreshEnergy(*_itemsConfigModel), timer);
        }
    }
    ShowRefillText();
}

// Counts down only while a refill is really pending: the item and its refresh rule are known, the
// player holds less than the cap, and time remains. With a cap of 5, holding 3 shows the text and
// holding 5 hides it. The seconds are truncated, so 0.5 left still passes the test but is
// formatted as 0.
void StoreContentViewBase::RefreshOtherTimer()
{
    const float remaining = _timeModel->GetItemRefillRemainingTime(itemId);
    const bool isBelowCap = _playerProgressionModel->GetItemQuantity(itemId) <
                            ItemHelper::GetItemCap(*_playerProgressionModel, *_itemsConfigModel, itemId);
    const auto* refill = _itemsConfigModel->itemRefreshesById.Find(itemId);
    if (!energyItem || !refill || !isBelowCap || remaining <= 0) {
        _refillInfo->Owner().SetActive(false);
        return;
    }
    std::string timer =
        Strings::Replace(Localization::Get("ENERGY_REFRESH_TIMER"), "{:ItemName}", Localization::Get(energyItem->name));
    timer = Strings::Replace(timer, "{:Timer}", StringFormatHelper::SecondToTime(static_cast<int>(remaining)));
    stringBuilder = fmt::format("{} {}", refill->amount, timer);
    ShowRefillText();
}

// Purchases of other offers are ignored by comparing references. The loot is stored before the
// event is dispatched, so that a listener reading the store model finds this purchase and not the
// previous one.
void StoreContentViewBase::OfferPurchasedHandler(StoreOffer& offer, const std::vector<RewardList>& loots)
{
    if (!currentOffer || offer.reference != currentOffer->reference) {
        return;
    }
    _storeModel->lastLootPurchased = loots;
    DispatchTessel(this, New<ModelPersistenceEvent>(ModelPersistenceEvent::SAVE_PURCHASED_LOOT));
}

} // namespace Halberd
