#pragma once

#include "base/containers/OrderedMap.h"
#include "base/time/DateTime.h"

#include <string>
#include <vector>

namespace Halberd {

/// One refill that has come due: an item's stock or an event's own attempts.
struct RefillContext
{
    bool IsEvent = false;
    uint32_t RefillId = 0;

    bool operator==(const RefillContext&) const = default;
};

/// What the refill worker needs to know of one item that refills, copied on the main thread.
struct ItemRefillSnapshot
{
    uint32_t itemId = 0;
    int quantity = 0;
    int cap = 0;
    /// Seconds of one refill step.
    int regenTimeInSec = 0;
    /// The server's start of the running refill, empty when it has sent none.
    std::string refillDate;
};

/// The same for one event whose attempts refill.
struct EventRefillSnapshot
{
    uint32_t eventId = 0;
    bool canBeRefilled = false;
    bool isTimeZoneGlobal = false;
    std::string startingTime;
    /// Seconds between two refills.
    int refreshRate = 0;
};

/// The models as the refill worker sees them, taken at one moment on the main thread.
struct RefillSnapshot
{
    DateTime serverUtcNow;
    DateTime playerNow;
    std::vector<ItemRefillSnapshot> items;
    std::vector<EventRefillSnapshot> events;
};

/// When the running refill of each item and event ends. Each worker owns its own.
struct RefillEndDates
{
    OrderedMap<uint32_t, DateTime> byItemId;
    OrderedMap<uint32_t, DateTime> byEventId;
};

/// What one pass found: the refills due, and the seconds left to each running refill (NO_REFILL where none runs).
struct RefillPassResult
{
    std::vector<RefillContext> refills;
    std::vector<std::pair<uint32_t, float>> itemTimesLeft;
    std::vector<std::pair<uint32_t, float>> eventTimesLeft;
};

/// One pass of the refill clock over a snapshot. A pass moves each end date by one period at most, so that after a
/// long absence the refills come one a pass. Touches nothing but its arguments; logs its errors.
RefillPassResult RunRefillPass(const RefillSnapshot& snapshot, RefillEndDates& endDates);

/// The first end of an event's refill: on the next multiple of the refresh rate counted from the event's start.
DateTime FirstEventRefillEnd(DateTime start, DateTime now, int refreshRate);

} // namespace Halberd
