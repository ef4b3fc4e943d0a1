/*
 * Keeps a list of the events under way and a counter of requests. The counter also covers requests
 * without an event, so two events and one such request give a counter of 3 but a list of 2.
 */
#include "game/data/leaderboards/EventsExecutingProgressTracker.h"

#include "base/containers/Lists.h"
#include "framework/tessel/TesselEvent.h"

namespace Halberd {

bool EventsExecutingProgressTracker::TryRegisterRequest(Tessel::TesselEvent& event)
{
    // A repeated event must not raise the counter twice.
    if (!AddUnique(_registeredEvents, &event)) {
        return false;
    }
    UpInProgressRequestsCounter();
    return true;
}

bool EventsExecutingProgressTracker::TryUnregisterRequest(Tessel::TesselEvent& event)
{
    if (!RemoveFirst(_registeredEvents, &event)) {
        return false;
    }
    TryDownInProgressRequestsCounter();
    return true;
}

int EventsExecutingProgressTracker::GetEventsInProgressCount(int eventId) const
{
    // Different event objects can share an id.
    return static_cast<int>(std::ranges::count(_registeredEvents, eventId, &Tessel::TesselEvent::id));
}

void EventsExecutingProgressTracker::TryDownInProgressRequestsCounter()
{
    if (IsRequestsInProgress()) {
        --numberOfRequestsInProgress;
    }
}

} // namespace Halberd
