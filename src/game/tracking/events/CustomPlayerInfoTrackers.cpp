/*
 * Sends two events about the advertising identifier: whether the online services started, and the
 * identifier itself when it changes. The first tracker cannot bind in its constructor, as the
 * services may not exist yet, so a routine waits for them and binds then. The second binds to the
 * application model directly.
 */
#include "game/tracking/events/CustomPlayerInfoTrackers.h"

#include "base/object/Global.h"
#include "base/tasks/Routine.h"
#include "base/tasks/Waits.h"
#include "engine/logging/SharedSymbols.h"
#include "game/data/application/ApplicationModel.h"
#include "game/online/services/QorvservicesManager.h"

namespace Halberd {

CustomPlayerInfoSupportTracker::CustomPlayerInfoSupportTracker()
{
    if (!Global<SharedSymbols>().IS_IN_EDITOR_OSX) {
        StartRoutine(*this, BindWhenMade());
    }
}

Task<> CustomPlayerInfoSupportTracker::BindWhenMade()
{
    // The start-up makes the online services; making them here would start them before the platform is chosen.
    const bool isMade = FindGlobal<QorvservicesManager>() != nullptr;
    // isMade is read before this wait, so that the check below can tell services that appeared
    // during the wait from those already there.
    co_await WaitUntil([] { return FindGlobal<QorvservicesManager>() != nullptr; });
    QorvservicesManager& services = QorvservicesManager::Instance();
    services.initializedEvent.Bind({this, &CustomPlayerInfoSupportTracker::SendPlayerInfoSupportedTrackingEvent});
    // Services made and started within one frame have told their start before this could hear it.
    if (!isMade && services.Status() != QorvservicesStatus::NotInitialized) {
        // Initialized is reported as supported, and a status other than that as not supported.
        SendPlayerInfoSupportedTrackingEvent(services.Status() == QorvservicesStatus::Initialized);
    }
}

void CustomPlayerInfoSupportTracker::Dispose()
{
    // The routine is stopped first, as it could otherwise still bind this tracker after the
    // unbinding below.
    StopRoutinesOf(*this);
    // The lookup does not make the services, so a tracker disposed of before they exist simply
    // skips the unbinding.
    if (QorvservicesManager* services = FindGlobal<QorvservicesManager>()) {
        services->initializedEvent.Unbind(
            {this, &CustomPlayerInfoSupportTracker::SendPlayerInfoSupportedTrackingEvent});
    }
}

void CustomPlayerInfoSupportTracker::SendPlayerInfoSupportedTrackingEvent(bool isSupported)
{
    SetAttributes(Json::Members{{"acq_marketing_id_supported", isSupported}});
    Send();
}

CustomPlayerInfoTracker::CustomPlayerInfoTracker() : _applicationModel(GetMowdel<ApplicationModel>())
{
    _applicationModel->advertisingIdChanged.Bind({this, &CustomPlayerInfoTracker::SendPlayerInfoTrackingEvent});
}

void CustomPlayerInfoTracker::Dispose()
{
    if (_applicationModel) {
        _applicationModel->advertisingIdChanged.Unbind({this, &CustomPlayerInfoTracker::SendPlayerInfoTrackingEvent});
    }
    // With the handle cleared, a second call finds nothing to unbind.
    _applicationModel = nullptr;
}

void CustomPlayerInfoTracker::SendPlayerInfoTrackingEvent(const std::string& advertisingId)
{
    if (advertisingId.empty()) {
        return;
    }
    SetAttributes(Json::Members{{"acq_marketing_id", advertisingId}});
    Send();
}

} // namespace Halberd
