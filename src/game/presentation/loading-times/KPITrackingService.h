#pragma once

#include "game/helpers/tracking/TrackingHelper.h"
#include "game/net/bridge/VantorComplientService.h"

namespace Halberd {

/// Measures how long named steps take as the player sees them. The measures outlive a soft restart. An unknown name
/// does nothing, and nothing here throws.
class KPITrackingService final : public VantorComplientService
{
    DECLARE_TYPE(KPITrackingService, VantorComplientService);

public:
    /// From zero, also when it is running.
    void StartMeasuring(std::string_view loadingTimeName);
    void PauseMeasuring(std::string_view loadingTimeName);
    void ContinueMeasuring(std::string_view loadingTimeName);

    /// Reports nothing.
    void StopMeasuring(std::string_view loadingTimeName);

    /// Stops the measure, and reports it through TrackingModel if it was running.
    void TryStopAndSend(std::string_view loadingTimeName);

private:
    void Start() override;
};

} // namespace Halberd
