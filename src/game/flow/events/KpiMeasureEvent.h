#pragma once

#include "framework/tessel/EventId.h"
#include "framework/tessel/TesselEvent.h"

#include <string>

namespace Halberd {

/// Asks tracking to time a step as the player sees it, such as the loading of a battle, by the measure's name. Without
/// tracking nobody hears it, and nothing is timed.
class KpiMeasureEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(KpiMeasureEvent, TesselEvent);

public:
    /// From zero, also when the measure is running.
    static constexpr Tessel::EventId START = "KpiMeasureEvent.START";
    /// Stops the measure, and reports it if it was running.
    static constexpr Tessel::EventId STOP_AND_SEND = "KpiMeasureEvent.STOP_AND_SEND";

    KpiMeasureEvent(int id, std::string measureName) : TesselEvent(id), measureName(std::move(measureName)) {}

    const std::string measureName;
};

} // namespace Halberd
