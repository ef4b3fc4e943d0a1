/*
 * Follows the player through store, gacha store, offers and prompt popups, and sends events on
 * exits, views and purchases. State and popup changes stamp a start time in game time, and a later
 * change, close or purchase turns it into whole seconds in the report. StoreModel is shared by the
 * trackers: its current offer decides whether many of the exits are reported, and its purchase
 * event feeds two of them. Each tracker collects its attributes in full, hands them to
 * SetAttributes and then calls Send.
 */
#include "game/tracking/events/StoreTrackers.h"

#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/loop/FrameTime.h"
#include "framework/popups/IPopup.h"
#include "framework/states/StateController.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/prompts/PromptModel.h"
#include "game/data/store/PromptOffer.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/flow/states/StateMarks.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/tracking/TrackerHelper.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

// Popups are recognised by class name as text, so renaming one of these classes without changing
// the string here silently stops the match.
constexpr char STORE_CURRENCY_POPUP[] = "StoreCurrencyPopup";
constexpr std::array<std::string_view, 3> PROMPT_OFFER_POPUPS = {"BasicPromptPopup", "AdvancedPromptPopup",
                                                                 "DoublePromptPopup"};

/// Whole seconds of game time since then.
int SecondsSince(double gameTime)
{
    // The cast drops the fraction, so 12.9 seconds are reported as 12.
    return static_cast<int>(Global<FrameTime>().gameTime - gameTime);
}

// Reads the quantities at the moment of the report, so a purchase event carries whatever the
// progression model holds when the event is raised.
void AddBalances(Json::Members& attributes, const PlayerProgressionModel& progression)
{
    attributes.Set("eco_hc_balance", progression.GetItemQuantity(ItemIdHelper::GOLD));
    attributes.Set("eco_sc_balance", progression.GetItemQuantity(ItemIdHelper::CASH));
}

bool IsPromptOfferPopup(const IPopup& popup)
{
    return std::ranges::any_of(PROMPT_OFFER_POPUPS,
                               [&](std::string_view name) { return TrackerHelper::IsOfClassNamed(popup, name); });
}

// A state belongs to the store by the mark on its type, so a new store screen needs the mark and
// no change here.
bool IsStoreFeature(const StateController& state)
{
    return state.GetType().FindMark<StoreFeatureState>() != nullptr;
}

} // namespace

StoreExitTracker::StoreExitTracker()
    : _progressionModel(GetMowdel<PlayerProgressionModel>()), _storeModel(GetMowdel<StoreModel>())
{
    _storeModel->storeCategorySelected.Bind({this, &Self::OnStoreCategorySelected});
}

void StoreExitTracker::Dispose()
{
    if (_storeModel) {
        _storeModel->storeCategorySelected.Unbind({this, &Self::OnStoreCategorySelected});
    }
}

// Origin and time are set together because Report sends both. The store and the gacha store share
// this one pair, so entering either replaces what the other had stored.
void StoreExitTracker::EnterStore(const StateController& origin)
{
    _storeOrigin = origin.TypeName();
    _currentStoreEnterTime = Global<FrameTime>().gameTime;
}

void StoreExitTracker::OnStateChanged(StateController* oldState, StateController& newState)
{
    // Without an old state there is neither an origin to remember nor a screen being left.
    if (!oldState) {
        return;
    }
    if (newState.Is<StoreState>()) {
        EnterStore(*oldState);
    }
    // This comes before the gacha entry below, so a direct move from the store to the gacha store
    // still reports the store's own origin and time. Without a current offer the exit goes
    // unreported.
    if (oldState->Is<StoreState>() && _storeModel->CurrentStoreOffer()) {
        // Going on to an offer sends that state's type name; a move to another kind of state
        // counts as "close".
        const std::string exit = newState.Is<StoreContentState>() ? newState.TypeName() : "close";
        ReportStore(_storeModel->CurrentStoreCategoryId(), exit);
    }
    if (newState.Is<GachaStoreState>()) {
        EnterStore(*oldState);
    }
    if (oldState->Is<GachaStoreState>() && _storeModel->CurrentStoreOffer()) {
        const std::string exit = newState.Is<GachaContentState>() ? newState.TypeName() : "close";
        // The gacha store has no tabs, so the tab is empty and the offers come from one list
        // instead of the map by category.
        Report("gacha", "", &_storeModel->gachas, exit);
    }
}

void StoreExitTracker::OnPopupChanged(IPopup& popup)
{
    if (!TrackerHelper::IsOfClassNamed(popup, STORE_CURRENCY_POPUP) && _storeModel->CurrentStoreOffer()) {
        ReportStore(_storeModel->CurrentStoreCategoryId(), "STORE_CONTENT");
    }
}

void StoreExitTracker::OnStoreCategorySelected(const std::string& previousCategory)
{
    ReportStore(previousCategory, "change_tab");
}

void StoreExitTracker::ReportStore(const std::string& category, const std::string& exit)
{
    // Find gives a pointer, and Report takes null as an empty list.
    Report("store", category, _storeModel->offersByCategory.Find(category), exit);
}

void StoreExitTracker::Report(const char* store, const std::string& tab, const std::vector<Ref<StoreOffer>>* offers,
                              const std::string& exit)
{
    // Offers with the references 12 and 40 give a count of 2 and the text "12,40"; a null or empty
    // list gives 0 and an empty text.
    std::vector<std::string> references;
    for (const Ref<StoreOffer>& offer : offers ? *offers : std::vector<Ref<StoreOffer>>()) {
        references.push_back(std::to_string(offer->reference));
    }
    Json::Members attributes{
        {"store", store},
        {"store_tab", tab},
        {"store_time", SecondsSince(_currentStoreEnterTime)},
    };
    // The attribute is left out altogether until a store has been entered, which differs from
    // sending an empty origin.
    if (_storeOrigin) {
        attributes.Set("store_attribution", *_storeOrigin);
    }
    attributes.Set("store_offers_count", static_cast<int>(references.size()));
    attributes.Set("store_sales_received", Strings::Join(references, ","));
    attributes.Set("store_exit", exit);
    AddBalances(attributes, *_progressionModel);
    SetAttributes(std::move(attributes));
    Send();
}

StoreOfferViewTracker::StoreOfferViewTracker()
    : _progressionModel(GetMowdel<PlayerProgressionModel>()),
      _storeModel(GetMowdel<StoreModel>()),
      _lootTableModel(GetModel<LootTablesConfigModel>())
{
    _storeModel->offerPopupClosed.Bind({this, &Self::OnOfferPopupClosed});
    _storeModel->offerPurchased.Bind({this, &Self::OnOfferPurchased});
}

void StoreOfferViewTracker::Dispose()
{
    if (_storeModel) {
        _storeModel->offerPopupClosed.Unbind({this, &Self::OnOfferPopupClosed});
        _storeModel->offerPurchased.Unbind({this, &Self::OnOfferPurchased});
    }
}

void StoreOfferViewTracker::OnPopupChanged(IPopup& popup)
{
    // Remembered so that a store opened from this popup can be attributed to it in OnStateChanged.
    _currentPopup = &popup;
    // This popup shows an offer without a change of state, so the viewing time has to start here
    // as well as in OnStateChanged.
    if (TrackerHelper::IsOfClassNamed(popup, STORE_CURRENCY_POPUP)) {
        _currentStoreOfferTime = Global<FrameTime>().gameTime;
    }
    // Removing first keeps a single subscription when the same popup comes to the front again;
    // otherwise its closing would call the handler more than once.
    popup.closed.Remove({this, &Self::OnPopupClosed});
    popup.closed.Add({this, &Self::OnPopupClosed});
}

void StoreOfferViewTracker::OnPopupClosed(IPopup& popup)
{
    popup.closed.Remove({this, &Self::OnPopupClosed});
    // A popup may close after another has come to the front. Only the remembered one is cleared,
    // or the newer popup would lose its attribution.
    if (_currentPopup.Get() == &popup) {
        _currentPopup = nullptr;
    }
}

void StoreOfferViewTracker::OnStateChanged(StateController* oldState, StateController& newState)
{
    // Starts the viewing time that Report later turns into "store_time".
    if (newState.Is<StoreContentState>() || newState.Is<GachaContentState>()) {
        _currentStoreOfferTime = Global<FrameTime>().gameTime;
    }
    if (!oldState) {
        _currentPopup = nullptr;
        return;
    }
    const Ref<StoreOffer> current = _storeModel->CurrentStoreOffer();
    // Moves to a purchase state are left out, as OnOfferPurchased reports the purchase itself;
    // without this test a bought offer would also be sent as one left unbought. The gacha branch
    // leaves out its sequence state too.
    if (oldState->Is<StoreContentState>() && !newState.Is<OfferPurchasedState>() && current) {
        Report("store", current.Get(), false, "");
    } else if (oldState->Is<GachaContentState>() && !newState.Is<GachaPurchasedState>() &&
               !newState.Is<GachaSequenceState>() && current) {
        Report("gacha", current.Get(), false, std::to_string(_storeModel->gachaSequence));
    }
    // Set only on crossing into the store from outside, so moving between marked screens keeps the
    // first attribution. A popup that was in front wins over the state beneath it.
    if (IsStoreFeature(newState) && !IsStoreFeature(*oldState)) {
        _storeAttributionScreen = _currentPopup ? _currentPopup->GetType().QualifiedName() : oldState->TypeName();
    }
    // Cleared last, because the attribution above still reads it. A popup seen in the old state
    // must not be credited with a later store entry.
    _currentPopup = nullptr;
}

void StoreOfferViewTracker::OnOfferPopupClosed()
{
    // Closing an offer popup counts as a view without a purchase; with no current offer nothing is
    // sent.
    if (const Ref<StoreOffer> current = _storeModel->CurrentStoreOffer()) {
        Report("store", current.Get(), false, "");
    }
}

void StoreOfferViewTracker::OnOfferPurchased(StoreOffer& offer, const std::vector<RewardList>&)
{
    // A standard exception raised while the report is built is logged and ends here, so it doesn't
    // travel back into the code that announced the purchase.
    try {
        if (offer.IsGacha()) {
            Report("gacha", &offer, true, std::to_string(_storeModel->gachaSequence));
        } else {
            Report("store", &offer, true, "");
        }
    } catch (const std::exception& exception) {
        Console::Error(fmt::format("Crash in TrackingService.StoreOfferPurchased: {}", exception.what()));
    }
}

void StoreOfferViewTracker::Report(const char* store, const StoreOffer* offer, bool purchased,
                                   const std::string& gachaSequence)
{
    if (!offer) {
        return;
    }
    const LootTablesConfigModel& lootTables = *_lootTableModel;
    const int quantity = offer->GetQuantity(lootTables);
    // Before the first recorded store entry the text is empty, and the current state's name stands
    // in for it.
    std::string attribution = _storeAttributionScreen;
    if (attribution.empty()) {
        const Handle<StateController> state = CurrentState();
        attribution = state ? state->TypeName() : std::string();
    }
    const std::string& transactionId = _storeModel->currentTransactionId;
    // An offer with price 80 and old price 100 sends 100 as standard and 80 as offered; without an
    // old price both are 80. Likewise a quantity of 500 with a bonus of 50 sends 500 and 550.
    Json::Members attributes{
        {"store", store},
        {"store_sale_id", std::to_string(offer->reference)},
        {"store_mission_id", offer->IsAttemptRefreshOffer() ? std::to_string(offer->attemptRefreshMissionId) : ""},
        {"store_offer_attempt_kind", EnumName(offer->attemptKind)},
        {"store_offer_standard_price", offer->HasOldPrice() ? offer->GetOldPrice() : offer->GetPrice()},
        {"store_offer_offered_price", offer->GetPrice()},
        {"store_offer_standard_quantity", quantity},
        {"store_offer_offered_quantity", quantity + offer->GetQuantityBonus(lootTables)},
        {"store_time", SecondsSince(_currentStoreOfferTime)},
        {"store_offer_purchase", purchased},
        {"store_offer_gacha_seq", gachaSequence},
        {"store_attribution_screen", attribution},
    };
    AddBalances(attributes, *_progressionModel);
    // A mere view carries no transaction, so these two ids appear only on purchases.
    if (purchased) {
        attributes.Set("eco_sale_id", std::to_string(offer->reference));
        attributes.Set("eco_transaction_id", transactionId);
    }
    attributes.Set("store_offer_price_currency_eco_item", std::to_string(offer->currencyType));
    SetAttributes(std::move(attributes));
    Send();
}

PromptOfferExitTracker::PromptOfferExitTracker()
    : _promptModel(GetMowdel<PromptModel>()),
      _storeModel(GetMowdel<StoreModel>()),
      _progressionModel(GetMowdel<PlayerProgressionModel>())
{
}

void PromptOfferExitTracker::OnPopupChanged(IPopup& popup)
{
    // The time restarts whenever a prompt popup comes to the front; other popups leave it alone.
    if (IsPromptOfferPopup(popup)) {
        _currentPromptOfferTime = Global<FrameTime>().gameTime;
    }
    // Added again each time the popup comes back in front: a popup that hides more than once reports each time.
    popup.hideEnded.Add({this, &Self::OnPopupHideEnded});
}

void PromptOfferExitTracker::OnPopupHideEnded(IPopup& popup)
{
    // The handler is attached to every popup that comes to the front, so the choice of prompt
    // popups has to be made here.
    if (!IsPromptOfferPopup(popup)) {
        return;
    }
    const Ref<PromptOffer> promptOffer = _promptModel ? _promptModel->currentOffer : nullptr;
    // Without a prompt offer there are no sale ids to report, so the event is dropped with a
    // warning.
    if (!promptOffer) {
        Console::Warning("SendPromptOfferExitEvent: current prompt offer is NULL");
        return;
    }
    const std::vector<AdHocPrompt>& prompts = promptOffer->prompts;
    // An index past the end, or a prompt without an offer, gives an empty string. This makes index
    // 0 usable below even when the list is empty.
    const auto referenceOf = [&](size_t index) {
        const Ref<StoreOffer>& offer = index < prompts.size() ? prompts[index].Offer() : nullptr;
        return offer ? std::to_string(offer->reference) : std::string();
    };
    const Handle<StateController> state = CurrentState();
    Json::Members attributes{
        {"prompt_offer_state", state ? state->TypeName() : std::string()},
        {"prompt_offer_time", SecondsSince(_currentPromptOfferTime)},
        {"prompt_sale_id", referenceOf(0)},
    };
    AddBalances(attributes, *_progressionModel);
    // The second id is sent only for a prompt with exactly two offers.
    if (prompts.size() == 2) {
        attributes.Set("prompt_sale_id_2", referenceOf(1));
    }
    std::string exit = "exit";
    const Ref<StoreOffer> taken = _storeModel->CurrentStoreOffer();
    // The offer taken is found by comparing the store's current offer with the prompt's own. With
    // references 31 and 32 and 32 current, the exit is "32"; with no current offer or no match it
    // stays "exit".
    for (size_t index = 0; index < prompts.size() && taken; ++index) {
        if (prompts[index].Offer() == taken) {
            exit = referenceOf(index);
            break;
        }
    }
    attributes.Set("prompt_offer_exit", exit);
    SetAttributes(std::move(attributes));
    Send();
}

UnrealOfferPurchaseTracker::UnrealOfferPurchaseTracker()
    : _lootTableModel(GetModel<LootTablesConfigModel>()),
      _progressionModel(GetMowdel<PlayerProgressionModel>()),
      _storeModel(GetMowdel<StoreModel>()),
      _itemsModel(GetModel<ItemsConfigModel>())
{
    _storeModel->offerPurchased.Bind({this, &Self::OnOfferPurchased});
}

void UnrealOfferPurchaseTracker::Dispose()
{
    if (_storeModel) {
        _storeModel->offerPurchased.Unbind({this, &Self::OnOfferPurchased});
    }
}

// Joins the item's type and its raw name with an underscore. An id that has no item is logged and
// gives a fixed name, so the purchase is still reported.
std::string UnrealOfferPurchaseTracker::CurrencyName(uint32_t currencyId) const
{
    const Ref<ItemConfig>* item = _itemsModel ? _itemsModel->itemsById.Find(currencyId) : nullptr;
    if (!item) {
        Console::Warning(fmt::format("{0} => failed to get itemId for [{1}]", EVENT_NAME, currencyId));
        return "NoGameCurrency";
    }
    // SOFT_CURRENCY becomes Softcurrency.
    std::string typeName = Unicode::ToLower(Strings::Replace(EnumName((*item)->type), "_", ""));
    if (!typeName.empty()) {
        // The inner cast is needed because std::toupper is undefined for negative values, which a
        // plain char can hold.
        typeName[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(typeName[0])));
    }
    return typeName + "_" + (*item)->excelRawName;
}

void UnrealOfferPurchaseTracker::OnOfferPurchased(StoreOffer& offer, const std::vector<RewardList>&)
{
    // Real-money purchases raise the same event and are left out of this one.
    if (offer.isRealMoney) {
        return;
    }
    // Stays empty for an offer without an old price, as there is nothing to compare the price
    // with.
    const std::string promotion =
        offer.HasOldPrice()
            ? "promotion_" + StringFormatHelper::ToRoundedPercentage(offer.GetPrice(), offer.GetOldPrice())
            : std::string();
    SetAttributes(Json::Members{
        {"eco_sale_id", std::to_string(offer.reference)},
        {"eco_transaction_id", _storeModel->currentTransactionId},
        {"itemID", offer.identifier},
        {"itemQuantity", offer.GetQuantity(*_lootTableModel)},
        {"promotionType", promotion},
        {"currency", CurrencyName(offer.currencyType)},
        {"moneyIAP", static_cast<uint32_t>(offer.price)},
        {"playerProgress", std::to_string(_progressionModel->playerLevel)},
        {"totalPurchases", _storeModel->totalPurchases},
    });
    Send();
}

} // namespace Halberd
