/*
 * Stamps each event with the UTC time of its construction, not of its sending, and names it for
 * logs.
 */
#include "game/online/analytics/AnalyticsEvent.h"

#include "engine/loop/Time.h"

namespace Halberd {

AnalyticsEvent::AnalyticsEvent(AnalyticsEventId eventId, std::optional<AnalyticsPayload> payload)
    : ID(std::move(eventId)), Payload(std::move(payload)), RaiseTimeUtc(Time::UtcNow())
{
}

std::string AnalyticsEvent::ToText() const
{
    return "AnalyticsEvent: " + ID.Name();
}

} // namespace Halberd
