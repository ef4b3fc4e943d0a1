#include "game/tracking/TrackingService.h"

#include "base/object/Global.h"
#include "base/tasks/Waits.h"
#include "engine/logging/SharedSymbols.h"
#include "framework/core/Routiner.h"
#include "game/data/application/TesselStateModel.h"
#include "game/online/services/QorvservicesManager.h"
#include "game/tracking/Tracker.h"
#include "game/tracking/TrackerCatalogue.h"

namespace Halberd {

TrackingService::TrackingService()
{
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &TrackingService::InitTrackers});
}

void TrackingService::InitTrackers()
{
    // What a tracker sends from its own constructor goes nowhere: the delegate comes once they all exist.
    _events = TrackerCatalogue::CreateTrackers();
    for (const Ref<Tracker>& tracker : _events) {
        tracker->SetSendDelegate({this, &TrackingService::SendEvent});
    }
}

void TrackingService::SendEvent(const std::string& name, const std::optional<std::string>& attributes)
{
    RoutineManager::StartRoutine(Deliver(name, attributes));
}

Task<> TrackingService::Deliver(std::string name, std::optional<std::string> attributes)
{
    if (Global<SharedSymbols>().IS_IN_EDITOR) {
        co_return;
    }
    // The start-up makes the online services; an event never makes them early. No subject: where they never start,
    // the event waits for the whole run.
    co_await WaitUntil([] {
        const QorvservicesManager* services = FindGlobal<QorvservicesManager>();
        return services && services->Status() != QorvservicesStatus::NotInitialized;
    });
    QorvservicesManager& services = QorvservicesManager::Instance();
    if (services.Status() == QorvservicesStatus::Failed) {
        co_return;
    }
    services.SendEvent(name, attributes.value_or(std::string()));
}

void TrackingService::OnReset()
{
    const std::vector<Ref<Tracker>> trackers = std::move(_events);
    _events.clear();
    for (const Ref<Tracker>& tracker : trackers) {
        tracker->DisposeEvent();
    }
}

} // namespace Halberd
