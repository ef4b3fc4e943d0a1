/*
 * Keeps one LoadingTime for each name in a global table and drives it through start, pause,
 * continue and stop. Only StartMeasuring adds entries; the other calls look the name up and do
 * nothing without one. TryStopAndSend hands a measure that was still running to the listeners of
 * TrackingModel. When the service starts, it resets what the table still holds and then begins the
 * measure of the game's loading.
 */
#include "game/presentation/loading-times/KPITrackingService.h"

#include "base/object/Global.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/helpers/device/LoadingTime.h"

#include <map>

namespace Halberd {
namespace {

/// A node map, since a listener may start another measure while it is being told of one.
struct LoadingTimes
{
    std::map<std::string, LoadingTime, std::less<>> byName;
};

// The pointer stays valid while listeners add measures, since map nodes do not move and nothing
// here erases one.
LoadingTime* FindMeasure(std::string_view name)
{
    auto& byName = Global<LoadingTimes>().byName;
    const auto found = byName.find(name);
    return found != byName.end() ? &found->second : nullptr;
}

} // namespace

void KPITrackingService::StartMeasuring(std::string_view loadingTimeName)
{
    const std::string name(loadingTimeName);
    try {
        // An entry that exists already is kept by try_emplace, so a repeated name restarts the
        // same measure.
        Global<LoadingTimes>().byName.try_emplace(name, name).first->second.Start();
    } catch (const std::exception& exception) {
        LiveLogger::LogError("Error while attempting to start kpi tracker " + name, exception);
    }
}

void KPITrackingService::PauseMeasuring(std::string_view loadingTimeName)
{
    if (LoadingTime* measure = FindMeasure(loadingTimeName)) {
        measure->Pause();
    }
}

void KPITrackingService::ContinueMeasuring(std::string_view loadingTimeName)
{
    if (LoadingTime* measure = FindMeasure(loadingTimeName)) {
        measure->Continue();
    }
}

void KPITrackingService::StopMeasuring(std::string_view loadingTimeName)
{
    if (LoadingTime* measure = FindMeasure(loadingTimeName)) {
        measure->Stop();
    }
}

void KPITrackingService::TryStopAndSend(std::string_view loadingTimeName)
{
    try {
        // Stop tells whether the measure was running, so a second call in a row sends nothing.
        if (LoadingTime* measure = FindMeasure(loadingTimeName); measure && measure->Stop()) {
            GetModel<TrackingModel>()->kpiMeasured.Execute(*measure);
        }
    } catch (const std::exception& exception) {
        LiveLogger::LogError("Error while attempting to stop kpi tracker " + std::string(loadingTimeName), exception);
    }
}

void KPITrackingService::Start()
{
    VantorComplientService::Start();
    for (auto& [name, measure] : Global<LoadingTimes>().byName) {
        if (measure.State() != LoadingTimeState::READY) {
            measure.Reset();
        }
    }
    StartMeasuring(TrackingHelper::LOADING_TIMES_LOADING_GAME);
}

} // namespace Halberd
