#pragma once

#include "game/tracking/Tracker.h"

namespace Halberd {

class LoadingTime;
class TrackingModel;

/// Reports each named loading time that has been stopped, and whether it was the first of its name in this process.
class LoadingTimeTracker final : public AttributedTracker
{
    DECLARE_TYPE(LoadingTimeTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "LOADING_KPI";

    LoadingTimeTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

    /// "T" for the first start, "F" for a later one, "NA" for a measure never started.
    static std::string ConvertCounterToAttribute(int counter);

private:
    void OnKpiMeasured(const LoadingTime& measure);

    Handle<TrackingModel> _trackingModel;
};

} // namespace Halberd
