#include "game/tracking/attribution/ThirdPartyTrackingService.h"

#include "engine/device/CrashReporter.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/tracking/TrackingModel.h"

namespace Halberd {

ThirdPartyTrackingService::ThirdPartyTrackingService() : _trackingModel(GetModel<TrackingModel>())
{
    BindCommand(&ThirdPartyTrackingService::OnInitThirdPartyTracking);
    BindCommand(&ThirdPartyTrackingService::UpdateGdprSettingsHandler);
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
    LiveLogger::Log("[ThirdPartyTrackingService] This platform has no attribution service to start");
    UpdatePrivacySdkSetup();
}

void ThirdPartyTrackingService::UpdatePrivacySdkSetup()
{
    // In the first session the crash reporter's start-up job settles it.
    if (!ApplicationModel::IsFirstSession()) {
        SetupCrashReporter();
    }
}

void ThirdPartyTrackingService::SetupCrashReporter()
{
    if (Global<SharedSymbols>().IS_IN_EDITOR) {
        return;
    }
    try {
        if (CrashReporter* reporter = FindGlobal<CrashReporter>()) {
            reporter->SetCollectionEnabled(_trackingModel->IsMarketingEnabled());
        }
    } catch (const std::exception& exception) {
        LiveLogger::LogError("Error while switching the crash reporter's collection", exception);
    }
}

} // namespace Halberd
