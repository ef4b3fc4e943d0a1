/*
 * Forwards each measure announced by the tracking model as one event, from construction until
 * Dispose.
 */
#include "game/tracking/events/LoadingTimeTracker.h"

#include "game/data/tracking/TrackingModel.h"
#include "game/helpers/device/LoadingTime.h"

namespace Halberd {

LoadingTimeTracker::LoadingTimeTracker() : _trackingModel(GetModel<TrackingModel>())
{
    // The model is optional: without it the tracker exists but reports nothing.
    if (_trackingModel) {
        _trackingModel->kpiMeasured.Bind({this, &LoadingTimeTracker::OnKpiMeasured});
    }
}

void LoadingTimeTracker::Dispose()
{
    if (_trackingModel) {
        _trackingModel->kpiMeasured.Unbind({this, &LoadingTimeTracker::OnKpiMeasured});
    }
    _trackingModel = nullptr;
}

std::string LoadingTimeTracker::ConvertCounterToAttribute(int counter)
{
    if (counter == 0) {
        return "NA";
    }
    // Anything but 0 and 1 gives "F", so a third start, with counter 3, is told as not the first.
    return counter == 1 ? "T" : "F";
}

void LoadingTimeTracker::OnKpiMeasured(const LoadingTime& measure)
{
    SetAttributes(Json::Members{
        {"loading_kpi", measure.Name()},
        {"first_time", ConvertCounterToAttribute(measure.Counter())},
        {"loading_time", measure.Seconds()},
    });
    Send();
}

} // namespace Halberd
