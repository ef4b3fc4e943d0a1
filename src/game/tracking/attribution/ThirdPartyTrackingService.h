#pragma once

#include "framework/core/Service.h"
#include "game/tracking/ThirdPartyTrackingCommands.h"

namespace Halberd {

class TrackingModel;

/// Starts attribution once the player has answered the consent popup, and has the crash reporter collect only under
/// marketing consent. No platform of this build has an attribution service, so only the privacy set-up applies.
class ThirdPartyTrackingService final : public Service
{
    DECLARE_TYPE(ThirdPartyTrackingService, Service);

public:
    ThirdPartyTrackingService();

    void InitializeTracking();

    /// Outside the first session, also switches the crash reporter's collection.
    void UpdatePrivacySdkSetup();

private:
    void OnInitThirdPartyTracking(const InitThirdPartyTrackingCommand& command);
    void UpdateGdprSettingsHandler(const UpdateGdprSettingsCommand& command);
    void SetupCrashReporter();

    Handle<TrackingModel> _trackingModel;
};

} // namespace Halberd
