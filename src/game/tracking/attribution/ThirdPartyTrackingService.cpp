/*
 * Turns game signals and commands into attribution events and applies the player's consent to the
 * SDK. Commands and purchases are bound at construction; store, level, unlock and tutorial signals
 * only once the Tessel models are ready. The handlers of these signals first check that the SDK is
 * initialized and otherwise drop the signal, while cohort processing makes no such check. Events
 * leave through SendTrackingEvent, which hands their name and attributes to the SDK provider. The
 * permission popup has a path of its own, which ends in OnAttStatusConfirmed with or without a
 * popup.
 */
#include "game/tracking/attribution/ThirdPartyTrackingService.h"

#include "base/log/Console.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/device/CrashReporter.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/loop/Time.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/tracking/SegmentationModel.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/tracking/attribution/AttributionEvents.h"
#include "game/tutorial/TutorialRuntimeChain.h"

#include <charconv>
#include <fmt/format.h>

namespace Halberd {
namespace {

// Reaching one of these two levels on day zero sends an event of its own.
constexpr int FIRST_DAY_LEVEL = 5;
constexpr int FIRST_DAY_LATER_LEVEL = 7;

/// An unsigned decimal number, or 0 for any other text.
uint32_t ParseLevel(std::string_view text)
{
    uint32_t level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    // The end check refuses trailing text, and from_chars takes no sign or leading space: "12"
    // gives 12, while "12a", "-3", an empty text and a number beyond 32 bits give 0.
    return error == std::errc() && end == text.data() + text.size() ? level : 0;
}

} // namespace

ThirdPartyTrackingService::ThirdPartyTrackingService()
    : _attributionSdkProvider(New<AttributionSdkProvider>()),
      _segmentationModel(GetModel<SegmentationModel>()),
      _segmentationConfigModel(GetModel<SegmentationConfigModel>()),
      _trackingModel(GetModel<TrackingModel>()),
      _tutorialModel(GetModel<TutorialModel>())
{
    BindCommand(&ThirdPartyTrackingService::OnInitThirdPartyTracking);
    BindCommand(&ThirdPartyTrackingService::UpdateGdprSettingsHandler);
    BindCommand(&ThirdPartyTrackingService::OnProcessSegmentation);
    BindCommand(&ThirdPartyTrackingService::OnShowAttPopup);
    // The keys are the part of a cohort name before its underscore. OnProcessSegmentation creates
    // the type found here, so a new kind of cohort needs an entry and an event derived from
    // BaseAttributionSegmentationEvent.
    _cohortEventsByName.Add("engage", &TypeOf<AttributionEngageEvent>());
    _cohortEventsByName.Add("monet", &TypeOf<AttributionMonetEvent>());
    _cohortEventsByName.Add("winback", &TypeOf<AttributionWinbackEvent>());
    // With the in-app store disabled, _iapModel stays empty and this service hears of no purchase.
    if (StoreModel::IS_STORE_IAP_ENABLED) {
        _iapModel = GetModel<IAPModel>();
        _iapModel->PlayerIAPSucceeded.Bind({this, &ThirdPartyTrackingService::OnPlayerIAPSucceeded});
    }
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &ThirdPartyTrackingService::OnTesselReady});
}

void ThirdPartyTrackingService::OnInitThirdPartyTracking(const InitThirdPartyTrackingCommand&)
{
    InitializeTracking();
}

void ThirdPartyTrackingService::UpdateGdprSettingsHandler(const UpdateGdprSettingsCommand&)
{
    UpdatePrivacySdkSetup();
}

void ThirdPartyTrackingService::InitializeTracking()
{
    _attributionSdkProvider->FinishSDKSetup();
    UpdatePrivacySdkSetup();
}

void ThirdPartyTrackingService::UpdatePrivacySdkSetup()
{
    _attributionSdkProvider->UpdatePrivacySetup();
    // In the first session the crash reporter's start-up job settles it.
    if (!ApplicationModel::IsFirstSession()) {
        SetupCrashReporter();
    }
}

void ThirdPartyTrackingService::OnShowAttPopup(const ConfirmAttStatusCommand&)
{
    // The member keeps the provider referenced after this method returns, since the popup's answer
    // comes back through the provider's own handler.
    _attProvider = New<IosAttFrameworkProvider>();
    // Restricted is what gets confirmed when the player does not allow marketing: iOS is not
    // asked, and its own status is not read.
    AppTrackingTransparencyStatus status = AppTrackingTransparencyStatus::Restricted;
    if (_trackingModel->IsMarketingEnabled()) {
        if (_attProvider->IsAttPopupRequired()) {
            // Both calls come before the request, because the answer may arrive from then on. The
            // return below leaves the confirmation to the callback; without it a status would be
            // confirmed while the player is still deciding.
            _attributionSdkProvider->PreInitSDK(IOS_ATT_RESPONSE_TIMEOUT_SECONDS);
            _trackingModel->OnIosAttPopupStarted();
            _attProvider->ShowNativeAttRequestPopup({this, &ThirdPartyTrackingService::OnAttStatusConfirmed});
            return;
        }
        // Reached when the answer is already known or when there is no framework. In the second
        // case the provider logs an error and NotDetermined is confirmed.
        status = _attProvider->GetCurrentATTStatus();
    }
    OnAttStatusConfirmed(status);
}

void ThirdPartyTrackingService::OnAttStatusConfirmed(AppTrackingTransparencyStatus status)
{
    // The application model is set in OnTesselReady, so a status confirmed before that reaches the
    // tracking model alone.
    if (_applicationModel) {
        _applicationModel->iOSAttStatus = status;
    }
    // The flag is set before the notification, so whatever that call sets off already finds the
    // status confirmed.
    _trackingModel->isAttStatusConfirmed = true;
    _trackingModel->OnIosAttStatusConfirmed(status);
}

void ThirdPartyTrackingService::SetupCrashReporter()
{
    if (Global<SharedSymbols>().IS_IN_EDITOR) {
        return;
    }
    // A standard exception from the reporter is logged and goes no further, so it can't break off
    // the consent update that led here.
    try {
        if (CrashReporter* reporter = FindGlobal<CrashReporter>()) {
            reporter->SetCollectionEnabled(_trackingModel->IsMarketingEnabled());
        }
    } catch (const std::exception& exception) {
        LiveLogger::LogError("Error while switching the crash reporter's collection", exception);
    }
}

void ThirdPartyTrackingService::SendTrackingEvent(const ITrackingEvent& event)
{
    if (dynamic_cast<const IAttributionEvent*>(&event)) {
        SendAttributionTrackingEvent(event.GetEventName(), event.GetAttributes());
    }
}

void ThirdPartyTrackingService::SendAttributionTrackingEvent(const std::string& name,
                                                             const OrderedMap<std::string, Json>& attributes)
{
    _attributionSdkProvider->SendEvent(name, attributes);
}

void ThirdPartyTrackingService::OnTesselReady()
{
    // The models are assigned before the signals are bound, since the handlers use them without a
    // null check.
    _storeModel = GetTesselModel<StoreModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _applicationModel = GetTesselModel<ApplicationModel>(this);
    _storeModel->storeOpened.Bind({this, &ThirdPartyTrackingService::StoreOpenedHandler});
    _playerProgressionModel->playerUnlockablesReached.Bind({this, &ThirdPartyTrackingService::OnUnlockableReached});
    _playerProgressionModel->playerLevelChanged.Bind({this, &ThirdPartyTrackingService::OnPlayerLevelChanged});
    _tutorialModel->forcedTutorialCompleted.Bind({this, &ThirdPartyTrackingService::TutorialEndedHandler});
}

void ThirdPartyTrackingService::StoreOpenedHandler()
{
    // A visit before the SDK is initialized is neither counted nor reported, so it does not use up
    // the first-visit event.
    if (!IsInitialized()) {
        return;
    }
    Preferences& preferences = Global<Preferences>();
    if (!preferences.HasKey(PrefHelper::IAP_SHOP_VISIT_COUNT)) {
        // Earlier versions counted the visits of each category apart.
        int legacyVisits = 0;
        // An old key is the total's key, an underscore and the category. Visits of 2 and 3 in two
        // categories add up to 5, so a player who has been in the store before sends no
        // first-visit event.
        for (const auto& [category, name] : _storeModel->categories) {
            const std::string key = std::string(PrefHelper::IAP_SHOP_VISIT_COUNT) + "_" + category;
            if (preferences.HasKey(key)) {
                legacyVisits += preferences.GetInt(key);
                preferences.DeleteKey(key);
            }
        }
        if (legacyVisits == 0) {
            OnFirstIAPShopVisitEvent();
        }
    }
    OnIAPShopVisitEvent();
    // Either branch writes the total's key, so later visits skip the search through the category
    // keys.
    if (preferences.HasKey(PrefHelper::IAP_SHOP_VISIT_COUNT)) {
        preferences.SetInt(PrefHelper::IAP_SHOP_VISIT_COUNT, preferences.GetInt(PrefHelper::IAP_SHOP_VISIT_COUNT) + 1);
    } else {
        preferences.SetInt(PrefHelper::IAP_SHOP_VISIT_COUNT, 0);
    }
    // One save at the end covers both the removed category keys and the total.
    preferences.Save();
}

void ThirdPartyTrackingService::OnUnlockableReached(const std::vector<UnlockableType>&)
{
    if (!IsInitialized()) {
        return;
    }
    if (_playerProgressionModel->HasPlayerUnlockable(UnlockableType::GUILD_HUB)) {
        OnGuildUnlockedEvent();
    }
    if (_playerProgressionModel->HasPlayerUnlockable(UnlockableType::PVP)) {
        OnPVPUnlockedEvent();
    }
}

void ThirdPartyTrackingService::OnPlayerLevelChanged(int newLevel)
{
    if (!IsInitialized()) {
        return;
    }
    // The regular event and the day-zero events are independent: on day zero level 5 sends both,
    // level 7 only its own and level 10 only the regular one.
    if (newLevel % LEVEL_INTERVAL == 0) {
        OnPlayerLevelEvent(newLevel);
    }
    if (DaysSinceCreation() != 0) {
        return;
    }
    if (newLevel == FIRST_DAY_LEVEL) {
        SendTrackingEvent(*New<AttributionCompleatedLevel5AtD0Event>());
    } else if (newLevel == FIRST_DAY_LATER_LEVEL) {
        SendTrackingEvent(*New<AttributionCompleatedLevel7AtD0Event>());
    }
}

void ThirdPartyTrackingService::TutorialEndedHandler(bool)
{
    // A tutorial has to be running, because OnTutorialCompletionEvent dereferences the current one
    // for its chain id.
    if (IsInitialized() && _tutorialModel->IsTutorialRunning()) {
        OnTutorialCompletionEvent();
    }
}

// Resolves each cohort id to a name, and the name to an event type and a level. For "monet_3" the
// first part finds AttributionMonetEvent and the level is 3; "monet_high" still sends the event,
// with level 0. A cohort that can't be used is skipped, and the rest are still processed.
void ThirdPartyTrackingService::OnProcessSegmentation(const ProcessSegmentationCommand&)
{
    for (const std::string& cohortId : _segmentationModel->cohorts) {
        const std::string* name = _segmentationConfigModel->cohortNameById.Find(cohortId);
        if (!name) {
            LiveLogger::LogWarning("Trying to process an unknown segmentation cohort Id " + cohortId);
            continue;
        }
        const std::vector<std::string> parts = Strings::Split(*name, '_');
        if (parts.size() < 2) {
            LiveLogger::LogWarning("Cohort " + *name + " is not named as a cohort and its level (e.g: cohort_level)");
            continue;
        }
        // A cohort whose first part has no event is passed over without a warning, unlike an
        // unknown id or a name without a level.
        const TypeInfo* const* eventType = _cohortEventsByName.Find(parts[0]);
        if (!eventType) {
            continue;
        }
        // The type is known only at run time, so whether it can be created is checked before
        // Create is called.
        if (!(*eventType)->CanCreate()) {
            LiveLogger::LogWarning(fmt::format("No ctor found to create the event type {}", (*eventType)->Name()));
            continue;
        }
        const Ref<BaseAttributionSegmentationEvent> event = (*eventType)->Create<BaseAttributionSegmentationEvent>();
        event->segmentationLevel = ParseLevel(parts[1]);
        SendTrackingEvent(*event);
    }
}

void ThirdPartyTrackingService::OnPlayerIAPSucceeded(const IAPPurchase& purchase, int)
{
    if (!IsInitialized()) {
        return;
    }
    // The stored count is taken as the purchases before this one: 0 makes this the first and 1 the
    // second. From 2 on, only the events of OnPurchaseEvent go out.
    const int purchaseCount = Global<Preferences>().GetInt(PrefHelper::PURCHASE_COUNT);
    if (purchaseCount == 0) {
        OnFirstPurchaseEvent();
    } else if (purchaseCount == 1) {
        OnSecondPurchaseEvent();
    }
    OnPurchaseEvent(purchase);
}

void ThirdPartyTrackingService::OnFirstPurchaseEvent()
{
    // The temporary reference lives until the statement ends, so the event outlasts the call that
    // reads it. The other one-line senders rely on the same rule.
    SendTrackingEvent(*New<AttributionFirstPurchaseEvent>());
}

void ThirdPartyTrackingService::OnSecondPurchaseEvent()
{
    SendTrackingEvent(*New<AttributionSecondPurchaseEvent>());
}

void ThirdPartyTrackingService::OnPurchaseEvent(const IAPPurchase& purchase)
{
    // Starter pack events are added to the general purchase event and don't replace it. On day
    // zero a tier of "16" sends three events: the purchase, the large pack and the large pack's
    // day-zero form. A tier of "15" takes the small branch.
    const bool isDayZero = DaysSinceCreation() == 0;
    const StoreOffer& offer = *purchase.Offer;
    SendTrackingEvent(
        *_attributionSdkProvider->CreatePurchaseEvent(offer, purchase.OrderId, purchase.QorvtransactionId));
    // The pack name is lowered first, so the match ignores case and "Starter" counts as well.
    if (!Strings::Contains(Unicode::ToLower(offer.packName), "starter")) {
        return;
    }
    // A tier that is no unsigned number counts as 0, a small pack's.
    if (ParseLevel(offer.product->tier) > SMALL_STARTER_PACK_TIER) {
        SendTrackingEvent(*New<AttributionPurchaseStarterPackLargeEvent>());
        if (isDayZero) {
            SendTrackingEvent(*New<AttributionPurchaseStarterPackLargeD0Event>());
        }
    } else {
        SendTrackingEvent(*New<AttributionPurchaseStarterPackSmallEvent>());
        if (isDayZero) {
            SendTrackingEvent(*New<AttributionPurchaseStarterPackSmallD0Event>());
        }
    }
}

void ThirdPartyTrackingService::OnIAPShopVisitEvent()
{
    SendTrackingEvent(*New<AttributionIAPShopVisitEvent>());
}

void ThirdPartyTrackingService::OnFirstIAPShopVisitEvent()
{
    SendTrackingEvent(*New<AttributionFirstIAPShopVisitEvent>());
}

void ThirdPartyTrackingService::OnGuildUnlockedEvent()
{
    SendTrackingEvent(*New<AttributionGuildUnlockedEvent>());
}

void ThirdPartyTrackingService::OnPVPUnlockedEvent()
{
    SendTrackingEvent(*New<AttributionPVPUnlockedEvent>());
}

void ThirdPartyTrackingService::OnPlayerLevelEvent(int level)
{
    SendTrackingEvent(*New<AttributionPlayerLevelEvent>(level));
}

void ThirdPartyTrackingService::OnTutorialCompletionEvent()
{
    const Ref<AttributionTutorialCompletionEvent> event = New<AttributionTutorialCompletionEvent>();
    event->Success = "true";
    event->ContentId = std::to_string(_tutorialModel->CurrentTutorial()->ChainId());
    event->Content = "";
    SendTrackingEvent(*event);
}

int ThirdPartyTrackingService::DaysSinceCreation() const
{
    // Elapsed time counts, not the calendar date: an account made at 23:00 is still on day zero at
    // 22:00 the next day. The progression model is set in OnTesselReady, which must have run
    // before.
    return static_cast<int>((Time::LocalNow() - _playerProgressionModel->creationDateTime).Days());
}

} // namespace Halberd
