/*
 * Passes a measure event on to the KPI tracking service: one id starts the named measure, another
 * stops and sends it.
 */
#include "game/tracking/KpiMeasureController.h"

#include "game/flow/events/KpiMeasureEvent.h"
#include "game/presentation/loading-times/KPITrackingService.h"

namespace Halberd {

void KpiMeasureController::Execute()
{
    const Handle<KPITrackingService> tracking = GetService<KPITrackingService>();
    if (!tracking) {
        // Without the service the request is dropped, not kept for later.
        return;
    }
    const Ref<KpiMeasureEvent> event = GetEvent<KpiMeasureEvent>();
    if (event->id == KpiMeasureEvent::START) {
        tracking->StartMeasuring(event->measureName);
    } else if (event->id == KpiMeasureEvent::STOP_AND_SEND) {
        tracking->TryStopAndSend(event->measureName);
    }
}

} // namespace Halberd
