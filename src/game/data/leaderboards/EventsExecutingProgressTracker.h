#pragma once

#include "base/types/Type.h"

namespace Tessel {
class TesselEvent;
}

namespace Halberd {

/// Counts the requests of one leaderboard that are under way, so that its screen can show that it waits.
class EventsExecutingProgressTracker
{
public:
    /// False for an event that is registered already, and for one that is not.
    bool TryRegisterRequest(Tessel::TesselEvent& event);
    bool TryUnregisterRequest(Tessel::TesselEvent& event);

    int GetEventsInProgressCount(int eventId) const;
    bool IsRequestsInProgress() const { return numberOfRequestsInProgress > 0; }

    // For a request that has no event.
    void UpInProgressRequestsCounter() { ++numberOfRequestsInProgress; }
    void TryDownInProgressRequestsCounter();

    int numberOfRequestsInProgress = 0;

private:
    std::vector<Ref<Tessel::TesselEvent>> _registeredEvents;
};

} // namespace Halberd
