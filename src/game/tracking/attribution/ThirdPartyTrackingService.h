#pragma once

#include "framework/game/Service.h"
#include "game/data/kinds/UnlockableType.h"
#include "game/tracking/ThirdPartyTrackingCommands.h"
#include "game/tracking/attribution/AttributionSdkProvider.h"
#include "game/tracking/attribution/IosAttFrameworkProvider.h"

namespace Halberd {

class ApplicationModel;
class IAPModel;
class ITrackingEvent;
class PlayerProgressionModel;
class SegmentationConfigModel;
class SegmentationModel;
class StoreModel;
class TrackingModel;
class TutorialModel;
struct IAPPurchase;

/// Reports the player's marketing milestones to the attribution service: store visits, real-money purchases once the
/// game server has delivered them, features unlocked, levels, the end of the forced tutorial and the marketing cohorts.
/// It starts the SDK once the player has answered the consent popup, keeps it stopped while either consent is refused,
/// and has the crash reporter collect only under marketing consent.
class ThirdPartyTrackingService final : public Service
{
    DECLARE_TYPE(ThirdPartyTrackingService, Service);

public:
    /// A starter pack's product of a higher tier is a large one.
    static constexpr uint32_t SMALL_STARTER_PACK_TIER = 15;

    /// A level event goes out at every level that is a multiple of it.
    static constexpr int LEVEL_INTERVAL = 5;
    static constexpr int IOS_ATT_RESPONSE_TIMEOUT_SECONDS = 60;

    ThirdPartyTrackingService();

    bool IsInitialized() const { return _attributionSdkProvider->IsSdkInitialized(); }

    void InitializeTracking();

    /// Outside the first session, also switches the crash reporter's collection.
    void UpdatePrivacySdkSetup();

    /// Only attribution events go out; any other is dropped.
    void SendTrackingEvent(const ITrackingEvent& event);

private:
    void OnInitThirdPartyTracking(const InitThirdPartyTrackingCommand& command);
    void UpdateGdprSettingsHandler(const UpdateGdprSettingsCommand& command);
    void OnProcessSegmentation(const ProcessSegmentationCommand& command);

    /// Asks iOS for the permission to track, if the player allows marketing and has yet to answer.
    void OnShowAttPopup(const ConfirmAttStatusCommand& command);
    void OnAttStatusConfirmed(AppTrackingTransparencyStatus status);
    void SetupCrashReporter();
    void SendAttributionTrackingEvent(const std::string& name, const OrderedMap<std::string, Json>& attributes);

    void OnTesselReady();
    void StoreOpenedHandler();
    void OnUnlockableReached(const std::vector<UnlockableType>& unlockables);
    void OnPlayerLevelChanged(int newLevel);
    void TutorialEndedHandler(bool isPremature);

    /// The first and the second purchase also have events of their own, told by the purchase count that the
    /// purchase flow keeps.
    void OnPlayerIAPSucceeded(const IAPPurchase& purchase, int playerLevel);
    void OnFirstPurchaseEvent();
    void OnSecondPurchaseEvent();

    /// With a starter pack's own events, by the size of its tier and whether it was bought on the account's first day.
    void OnPurchaseEvent(const IAPPurchase& purchase);

    void OnIAPShopVisitEvent();
    void OnFirstIAPShopVisitEvent();
    void OnGuildUnlockedEvent();
    void OnPVPUnlockedEvent();
    void OnPlayerLevelEvent(int level);
    void OnTutorialCompletionEvent();

    /// Whole days, truncated, since the player's account was made.
    int DaysSinceCreation() const;

    OrderedMap<std::string, const TypeInfo*> _cohortEventsByName;
    Ref<AttributionSdkProvider> _attributionSdkProvider;
    /// The one whose request is pending.
    Ref<IosAttFrameworkProvider> _attProvider;
    Handle<SegmentationModel> _segmentationModel;
    Handle<SegmentationConfigModel> _segmentationConfigModel;
    Handle<IAPModel> _iapModel;
    Handle<TrackingModel> _trackingModel;
    Handle<TutorialModel> _tutorialModel;
    Handle<StoreModel> _storeModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ApplicationModel> _applicationModel;
};

} // namespace Halberd
