/*
 * Fills in a missing payload before AddDefaultPayloads runs, so that overrides can write to it
 * unchecked.
 */
#include "game/online/analytics/AnalyticsReporter.h"

#include "game/online/analytics/AnalyticsManager.h"

namespace Halberd {

void AnalyticsReporter::Send(AnalyticsEvent event)
{
    if (!event.Payload) {
        event.Payload.emplace();
    }
    AddDefaultPayloads(event);
    manager->SendEvent(event);
}

} // namespace Halberd
