/*
 * Reports how a contextual offer ended, by one of two routes. The model's offerPopupClosed signal
 * sends "exit"; a currency purchase popup that comes directly after the offer popup sends
 * "converted", provided the store has a current offer. Between popups, OnPopupChanged remembers
 * when the offer came up and whether the last popup was one, and both routes build their event
 * from the offer the model holds at that time.
 */
#include "game/tracking/events/ContextOfferExitTracker.h"

#include "base/object/Global.h"
#include "engine/loop/FrameTime.h"
#include "framework/popups/IPopup.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/ContextualOffersModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/tracking/TrackerHelper.h"

namespace Halberd {
namespace {

// Popups are matched by these class names, so renaming either class means changing its string here
// too.
constexpr char CONTEXTUAL_OFFERS_POPUP[] = "ContextualOffersPopup";
constexpr char CURRENCY_PURCHASED_POPUP[] = "CurrencyPurchasedPopup";

// Gives an empty string both for a null offer and for one that refreshes no mission's attempts, so
// the caller can pass an absent second offer.
std::string MissionOf(const StoreOffer* offer)
{
    return offer && offer->IsAttemptRefreshOffer() ? std::to_string(offer->attemptRefreshMissionId) : std::string();
}

} // namespace

ContextOfferExitTracker::ContextOfferExitTracker()
    : _storeModel(GetMowdel<StoreModel>()),
      _contextualOffersModel(GetMowdel<ContextualOffersModel>()),
      _progressionModel(GetMowdel<PlayerProgressionModel>())
{
    _contextualOffersModel->offerPopupClosed.Bind({this, &Self::ContextualOfferClosedHandler});
}

void ContextOfferExitTracker::Dispose()
{
    if (_contextualOffersModel) {
        _contextualOffersModel->offerPopupClosed.Unbind({this, &Self::ContextualOfferClosedHandler});
    }
}

void ContextOfferExitTracker::OnPopupChanged(IPopup& popup)
{
    const bool isContextualOffer = TrackerHelper::IsOfClassNamed(popup, CONTEXTUAL_OFFERS_POPUP);
    if (isContextualOffer) {
        _currentContextualOfferTime = Global<FrameTime>().gameTime;
    }
    // The flag still describes the popup before this one, which is why it is updated only
    // afterwards. Any other popup in between clears it: offer, reward, purchase sends no
    // "converted".
    if (TrackerHelper::IsOfClassNamed(popup, CURRENCY_PURCHASED_POPUP) && _storeModel->CurrentStoreOffer() &&
        _previousPopupWasContextualOffer) {
        SendContextualOfferExitEvent("converted");
    }
    _previousPopupWasContextualOffer = isContextualOffer;
}

void ContextOfferExitTracker::SendContextualOfferExitEvent(const char* exit)
{
    const Ref<ContextualOffer>& contextual = _contextualOffersModel->Offer();
    // The first offer is read without a further check below, so an empty list has to stop here.
    if (!contextual || contextual->offers.empty()) {
        return;
    }
    const std::vector<Ref<StoreOffer>>& offers = contextual->offers;
    const StoreOffer* first = offers[0].Get();
    // The event has room for two offers. A lone offer leaves the second pair of attributes empty,
    // and offers from the third on are left out.
    const StoreOffer* second = offers.size() > 1 ? offers[1].Get() : nullptr;
    const uint32_t currency = _contextualOffersModel->CurrencyType();
    const PlayerProgressionModel& progression = *_progressionModel;
    SetAttributes(Json::Members{
        {"eco_currency", std::to_string(currency)},
        {"eco_amount", static_cast<int>(_contextualOffersModel->amount)},
        {"eco_balance", currency == 0 ? 0 : progression.GetItemQuantity(currency)},
        {"context_sale_1", std::to_string(first->reference)},
        {"context_mission_id_1", MissionOf(first)},
        {"context_sale_2", second ? std::to_string(second->reference) : std::string()},
        {"context_mission_id_2", MissionOf(second)},
        {"context_time", static_cast<int>(Global<FrameTime>().gameTime - _currentContextualOfferTime)},
        {"context_exit", exit},
        {"eco_hc_balance", progression.GetItemQuantity(ItemIdHelper::GOLD)},
        {"eco_sc_balance", progression.GetItemQuantity(ItemIdHelper::CASH)},
    });
    Send();
}

} // namespace Halberd
