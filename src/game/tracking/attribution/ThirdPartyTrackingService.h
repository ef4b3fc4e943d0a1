#pragma once

#include "framework/core/Service.h"
#include "game/data/unlockables/UnlockableType.h"
#include "game/tracking/ThirdPartyTrackingCommands.h"
#include "game/tracking/attribution/AttributionSdkProvider.h"
#include "game/tracking/attribution/IosAttFrameworkProvider.h"

namespace Halberd {

class ApplicationModel;
class ITrackingEvent;
class PlayerProgressionModel;
class SegmentationConfigModel;
class SegmentationModel;
class StoreModel;
class TrackingModel;
class TutorialModel;

/// Reports the player's marketing milestones to the attribution service: store visits, features unlocked, levels, the
/// end of the forced tutorial and the marketing cohorts. It starts the SDK once the player has answered the consent
/// popup, keeps it stopped while either consent is refused, and has the crash reporter collect only under marketing
/// consent. This build sells nothing for real money, so there are no purchases to report.
class ThirdPartyTrackingService final : public Service
{
    DECLARE_TYPE(ThirdPartyTrackingService, Service);

public:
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
    Handle<TrackingModel> _trackingModel;
    Handle<TutorialModel> _tutorialModel;
    Handle<StoreModel> _storeModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ApplicationModel> _applicationModel;
};

} // namespace Halberd
