/*
 * Turns a cost the player cannot meet into something to buy. ProcessNewPurchase looks the missing
 * item up in a table of member functions: most of them dispatch a ContextualOfferEvent, while the
 * three attempt refreshes build a StoreOffer and put it into ContextualOffersModel, which
 * ContextualOfferService listens to. Start fills the table and the config models,
 * OnCustomTesselReady the remaining models, so both must have run before an attempt refresh is
 * served. Buying an event refresh saves the time in the preferences, and the next event offer
 * reads it back to see whether it is still locked.
 */
#include "game/meta/store/BuyManagerService.h"

#include "base/object/Global.h"
#include "base/text/Crc32.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/player/RewardList.h"
#include "game/data/store/BuyContext.h"
#include "game/data/store/ContextualOffer.h"
#include "game/data/store/ContextualOffersModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/events/StoreEvents.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/ids/StoreCategoryIdHelper.h"

#include <cmath>
#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr char GOLD_TILE_BACKGROUND[] = "UI\\Store\\StoreBackgrounds\\Store_Tile_Background_Gold";
constexpr int LARGE_ITEM_IMAGE = 2;

/// The references of the attempt offers built here, fresh for each offer of the run.
struct AttemptOfferCounters
{
    // Held in memory only, so the numbering begins at 0 again after a restart.
    int32_t campaignAttemptRefreshId = 0;
    int32_t eventAttemptRefreshId = 0;
};

// Hashes the offer name and the counter with CRC32. A counter of 0 gives the text
// "EVENT_ATTEMPT_REFRESH_0" and the next call "EVENT_ATTEMPT_REFRESH_1". The counter is taken by
// reference and moves on with each call, so two offers of one name hash different texts within a
// run.
uint32_t NextAttemptReference(std::string_view offerName, int32_t& counter)
{
    const std::string text =
        fmt::format(fmt::runtime(BuyManagerService::attemptOfferReferenceFormat), offerName, counter);
    ++counter;
    return Crc32::Compute(text);
}

// Sets what the three attempt refreshes share and leaves amount, price and texts to the caller.
// OfferPurchasedHandler later tells the offers apart by attemptKind, and the RESOURCES_ID category
// makes ContextualOfferService open the currency popup rather than a store page.
Ref<StoreOffer> NewAttemptOffer(AttemptRefreshKind kind, uint32_t lootReference)
{
    auto offer = New<StoreOffer>();
    offer->isContextualOffer = true;
    offer->rule = StoreOffer::RULE_DYNAMIC_AMOUNT;
    offer->category = StoreCategoryIdHelper::RESOURCES_ID;
    offer->attemptKind = kind;
    offer->visualBgImg = GOLD_TILE_BACKGROUND;
    offer->lootReferences = {lootReference};
    return offer;
}

// Both the writer, SaveEventAttemptBuyTime, and the reader, ContextualTriggerEventAttempts, build
// the key here, so they cannot drift apart. Each event id has its own key and therefore its own
// lock.
std::string EventAttemptPreferenceKey(uint32_t eventId)
{
    return fmt::format("{}{}", PrefHelper::EVENT_ATTEMPT_REFRESH_PREFIX, eventId);
}

} // namespace

// Only the NOT_ENOUGH state consults the table; any other state, or an item without a trigger,
// falls through to the screen's message. Once a trigger is found the method returns, so a trigger
// that gives up early shows no message either.
void BuyManagerService::ProcessNewPurchase(const IBuyContext& context)
{
    if (context.State() == BuyState::NOT_ENOUGH) {
        // Find yields a pointer to the stored member pointer, hence the two dereferences in the
        // call.
        if (const Trigger* trigger = _itemToTriggerid.Find(context.cost.itemId)) {
            (this->**trigger)(context);
            return;
        }
    }
    if (context.message) {
        Dispatch(DisplayFloatingTextCommand{.transform = context.message->transform, .text = context.message->text});
    }
}

void BuyManagerService::Start()
{
    VantorComplientService::Start();
    updateMode = Tessel::ServiceUpdateMode::MONITORING;
    FillTriggers();
    _constantModel = GetModel<ConstantsConfigModel>();
    _campaignModel = GetModel<CampaignsConfigModel>();
    _itemConfigModel = GetModel<ItemsConfigModel>();
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
}

void BuyManagerService::Destroy()
{
    // The handle is filled in OnCustomTesselReady, so it is still empty if the service is
    // destroyed before that.
    if (_storeModel) {
        _storeModel->offerPurchased.UnbindAll(this);
    }
    VantorComplientService::Destroy();
}

void BuyManagerService::OnCustomTesselReady()
{
    _storeModel = GetTesselModel<StoreModel>(this);
    _eventModel = GetTesselModel<EventModel>(this);
    _contextualOfferModel = GetTesselModel<ContextualOffersModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    // Paired with UnbindAll in Destroy; without that the store model would keep a handler to a
    // destroyed service.
    _storeModel->offerPurchased.Bind({this, &BuyManagerService::OfferPurchasedHandler});
}

// An item becomes purchasable on the spot by getting an entry here. One that is left out falls
// back to the floating message in ProcessNewPurchase.
void BuyManagerService::FillTriggers()
{
    using namespace ItemIdHelper;
    _itemToTriggerid = {
        {CAMPAIGN_ENERGY, &BuyManagerService::ContextualTriggerPVEEnergy},
        {ARENA_ENERGY, &BuyManagerService::ContextualTriggerPVPEnergy},
        {CASH, &BuyManagerService::ContextualTriggerSoftCurrency},
        {GOLD, &BuyManagerService::ContextualTriggerHardCurrency},
        {AUTOWIN_TOKEN, &BuyManagerService::ContextualTriggerSimulateToken},
        {EVENT_ATTEMPT_REFRESH, &BuyManagerService::ContextualTriggerEventAttempts},
        {CAMPAIGN_ATTEMPT_REFRESH, &BuyManagerService::ContextualTriggerCampaignAttempt},
        {CYCLIC_SHOP_REFRESH, &BuyManagerService::ContextualTriggerCyclicShopRefresh},
        {EVENT_ENERGY__CAMPAIGN, &BuyManagerService::ContextualTriggerEventCampaign},
        {EVENT_ENERGY__RAID, &BuyManagerService::ContextualTriggerEventRaid},
        {EVENT_ENERGY__WEAPON_RESEARCH, &BuyManagerService::ContextualTriggerEventWeapon},
    };
}

// The shared path of the triggers that differ only in their trigger id. The event carries the item
// and the missing amount, not the full cost. The screen's message travels along, or an empty
// BuyMessage if the context has none, because ProcessNewPurchase does not show it once a trigger
// has run.
void BuyManagerService::GenericContextualTrigger(const IBuyContext& context, uint32_t triggerId)
{
    Dispatch(New<ContextualOfferEvent>(ContextualOfferEvent::TRIGGER_CONTEXTUAL_OFFER, triggerId, context.cost.itemId,
                                       static_cast<uint32_t>(context.Missing()),
                                       context.message.value_or(BuyMessage())));
}

void BuyManagerService::ContextualTriggerPVEEnergy(const IBuyContext& context)
{
    GenericContextualTrigger(context, ContextualOfferEvent::TRIGGER_PVE_ENERGY);
}

void BuyManagerService::ContextualTriggerPVPEnergy(const IBuyContext& context)
{
    GenericContextualTrigger(context, ContextualOfferEvent::TRIGGER_PVP_ENERGY);
}

void BuyManagerService::ContextualTriggerSoftCurrency(const IBuyContext& context)
{
    GenericContextualTrigger(context, ContextualOfferEvent::TRIGGER_SOFT_CURRENCY);
}

void BuyManagerService::ContextualTriggerHardCurrency(const IBuyContext& context)
{
    GenericContextualTrigger(context, ContextualOfferEvent::TRIGGER_HARD_CURRENCY);
}

void BuyManagerService::ContextualTriggerSimulateToken(const IBuyContext& context)
{
    GenericContextualTrigger(context, ContextualOfferEvent::TRIGGER_SIMULATION_TICKET);
}

void BuyManagerService::ContextualTriggerEventCampaign(const IBuyContext& context)
{
    GenericContextualTrigger(context, ContextualOfferEvent::TRIGGER_EVENT_ENERGY_CAMPAIGN_TITLE);
}

void BuyManagerService::ContextualTriggerEventRaid(const IBuyContext& context)
{
    GenericContextualTrigger(context, ContextualOfferEvent::TRIGGER_EVENT_ENERGY_RAID_TITLE);
}

void BuyManagerService::ContextualTriggerEventWeapon(const IBuyContext& context)
{
    GenericContextualTrigger(context, ContextualOfferEvent::TRIGGER_EVENT_ENERGY_WEAPON_TITLE);
}

// Builds the offer for the event of the current battle context, and does nothing without an
// attempt context, a battle, an event id or a known event config. The offer is shown even while
// locked, but then with quantity 0 and the time at which the lock ends.
void BuyManagerService::ContextualTriggerEventAttempts(const IBuyContext& context)
{
    const auto* attempt = Cast<AttemptBuyContext>(&context);
    if (!attempt) {
        return;
    }
    const Ref<BattleContext> battle = _teamDeploymentModel->CurrentBattleContext();
    const Ref<EventConfig>* eventFound =
        battle && battle->eventId ? _eventModel->idToEventConfig.Find(*battle->eventId) : nullptr;
    if (!eventFound) {
        return;
    }
    const EventConfig& event = **eventFound;
    Ref<StoreOffer> offer = NewAttemptOffer(AttemptRefreshKind::EVENT, ItemIdHelper::EVENT_ATTEMPT_REFRESH);

    // A bought refresh locks the offer for as long as one refill takes.
    const int refillSeconds = event.GetRefreshEnergy(*_itemConfigModel);
    Preferences& preferences = Global<Preferences>();
    const std::string lockKey = EventAttemptPreferenceKey(event.eventId);
    // A refill time of 0 or less means no lock, whatever the preferences hold. A stored text that
    // does not parse is ignored as well, and the offer stays open.
    if (refillSeconds > 0 && preferences.HasKey(lockKey)) {
        if (const auto boughtAt = DateTime::TryParse(preferences.GetString(lockKey), ZonedText::AS_WRITTEN)) {
            const DateTime lockEnd = boughtAt->AddSeconds(refillSeconds);
            // With a refill of 3600 seconds and a purchase at 10:00, lockEnd is 11:00. At 10:30
            // the offer is locked, at exactly 11:00 it still is, and after that the key is deleted
            // and the offer keeps its quantity.
            if (lockEnd < Time::LocalNow()) {
                preferences.DeleteKey(lockKey);
            } else {
                offer->quantity = 0;
                offer->stockRefresh = lockEnd.ToText();
            }
        }
    }

    offer->reference =
        NextAttemptReference(eventAttemptOfferName, Global<AttemptOfferCounters>().eventAttemptRefreshId);
    offer->attemptRefreshMissionId = static_cast<uint32_t>(attempt->eventId);
    offer->amount = static_cast<uint32_t>(event.GetStartEnergy(*_itemConfigModel, *_playerProgressionModel));
    offer->sizeItemImg = LARGE_ITEM_IMAGE;
    offer->visualItemImg = offer->visualExpItemImg = "UI\\Store\\StoreIcons\\StoreIconAttemptsTier3";
    // An event without an energy price leaves the new offer's price and currency at their initial
    // values.
    if (event.energyPrice) {
        offer->totalPrice = static_cast<float>(event.energyPrice->amount);
        offer->currencyType = event.energyPrice->itemId;
    }
    offer->nameKey = "EVENT_REFRESH_TITLE";
    offer->descKey = "EVENT_REFRESH_DESC";
    ShowLocalOffer(ItemIdHelper::EVENT_ATTEMPT_REFRESH, 1, "CONTEXTUAL_EVENT_ATTEMPT_REFRESH"_key, std::move(offer));
}

// Sells a full set of attempts for one mission, priced in GOLD from the constants. An attempt
// context and a known mission are required; otherwise no offer appears.
void BuyManagerService::ContextualTriggerCampaignAttempt(const IBuyContext& context)
{
    const auto* attempt = Cast<AttemptBuyContext>(&context);
    if (!attempt) {
        return;
    }
    const Ref<MissionConfig>* mission = _campaignModel->missionsById.Find(static_cast<uint32_t>(attempt->missionId));
    if (!mission) {
        return;
    }
    Ref<StoreOffer> offer = NewAttemptOffer(AttemptRefreshKind::CAMPAIGN, ItemIdHelper::CAMPAIGN_ATTEMPT_REFRESH);
    offer->reference =
        NextAttemptReference(campaignAttemptOfferName, Global<AttemptOfferCounters>().campaignAttemptRefreshId);
    offer->attemptRefreshMissionId = static_cast<uint32_t>(attempt->missionId);
    offer->amount = static_cast<uint32_t>((*mission)->attempts);
    offer->sizeItemImg = LARGE_ITEM_IMAGE;
    offer->visualItemImg = offer->visualExpItemImg = "UI\\Store\\StoreIcons\\StoreIconAttemptsTier1";
    const float pricePerAttempt = _constantModel->constantsById.At(ConstantsIdHelper::TOKEN_TO_HC_MOD);
    // The fraction is dropped after multiplying, not per attempt: at 2.5 each, 3 attempts cost
    // 7.5, which becomes 7.
    offer->totalPrice = std::trunc(pricePerAttempt * static_cast<float>((*mission)->attempts));
    offer->currencyType = ItemIdHelper::GOLD;
    offer->nameKey = "CAMPAIGN_ATTEMPT_REFRESH_TITLE";
    offer->descKey = "CAMPAIGN_ATTEMPT_REFRESH_DESC";
    ShowLocalOffer(ItemIdHelper::CAMPAIGN_ATTEMPT_REFRESH, 1, "CONTEXTUAL_CAMPAIGN_ATTEMPT_REFRESH"_key,
                   std::move(offer));
}

// The cast only filters out other kinds of context; the amount comes from Missing, so 4 missing
// refreshes give an amount of 4 and a price of 4 GOLD.
void BuyManagerService::ContextualTriggerCyclicShopRefresh(const IBuyContext& context)
{
    if (!Cast<AttemptBuyContext>(&context)) {
        return;
    }
    Ref<StoreOffer> offer = NewAttemptOffer(AttemptRefreshKind::CYCLIC_SHOP, ItemIdHelper::CYCLIC_SHOP_REFRESH);
    offer->amount = static_cast<uint32_t>(context.Missing());
    offer->visualItemImg = offer->visualExpItemImg =
        "UI\\CurrencyIcons\\EventCurrencyIcons\\CurrencyIconEnergyEvent_003";
    // One hard-currency unit for each missing refresh.
    offer->totalPrice = static_cast<float>(offer->amount);
    offer->currencyType = ItemIdHelper::GOLD;
    offer->nameKey = "STORE_PRIMARY_HC_1st_CHEAPEST_NAME";
    offer->descKey = "STORE_INGREDIENT_DD2_PROG_1_DESC";
    // Copied out first because the order in which arguments are evaluated is unspecified: offer
    // could already have been moved from when offer->amount is read.
    const uint32_t amount = offer->amount;
    ShowLocalOffer(ItemIdHelper::CYCLIC_SHOP_REFRESH, amount, "CONTEXTUAL_CYCLIC_SHOP_REFRESH"_key, std::move(offer));
}

// Wraps the offer in a ContextualOffer with a single entry, which ContextualOfferService treats as
// the one-offer case. Takes over the caller's reference.
void BuyManagerService::ShowLocalOffer(uint32_t itemId, uint32_t amount, const LocalizationKey& description,
                                       Ref<StoreOffer> offer)
{
    // Item and amount go in before SetOffer, since ContextualOfferService reads the amount from
    // the model when it handles the new offer.
    _contextualOfferModel->itemId = itemId;
    _contextualOfferModel->amount = amount;
    auto contextual = New<ContextualOffer>();
    contextual->description = description.Get();
    contextual->offers = {std::move(offer)};
    _contextualOfferModel->SetOffer(std::move(contextual));
}

// Called for every purchase the store model announces, so it has to pick out event refreshes.
// Campaign and cyclic shop refreshes start no lock.
void BuyManagerService::OfferPurchasedHandler(StoreOffer& offer, const std::vector<RewardList>&)
{
    if (offer.IsAttemptRefreshOffer() && offer.attemptKind == AttemptRefreshKind::EVENT) {
        SaveEventAttemptBuyTime();
    }
}

// Starts the lock at the moment the purchase is announced, not when the offer was built. The event
// is again taken from the current battle context, and nothing is saved if that no longer names a
// known event.
void BuyManagerService::SaveEventAttemptBuyTime()
{
    const Ref<BattleContext> battle = _teamDeploymentModel->CurrentBattleContext();
    if (!battle || !battle->eventId || !_eventModel->idToEventConfig.Contains(*battle->eventId)) {
        return;
    }
    // Written with ToText because ContextualTriggerEventAttempts parses this text back. A later
    // purchase overwrites the earlier time.
    Global<Preferences>().SetString(EventAttemptPreferenceKey(*battle->eventId), Time::LocalNow().ToText());
}

} // namespace Halberd
