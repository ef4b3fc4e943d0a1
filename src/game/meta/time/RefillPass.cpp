/*
 * Works out which refills are due and how many seconds the others have left, from a snapshot and
 * the end dates kept from earlier passes. Items and events follow one pattern: a full entry loses
 * its end date, one without an end date gets it from the snapshot's text, and an end that has been
 * reached yields one refill and moves on by one period. RunRefillPass picks the clock for each
 * entry and keeps one that throws from stopping the rest.
 */
#include "game/meta/time/RefillPass.h"

#include "engine/logging/LiveLogger.h"
#include "game/data/time/TimeModel.h"

#include <cmath>
#include <fmt/format.h>

namespace Halberd {
namespace {

void PassItem(const ItemRefillSnapshot& item, DateTime now, RefillEndDates& endDates, RefillPassResult& result)
{
    if (item.quantity >= item.cap) {
        // Forgotten while the stock is full, so that the next refill takes its date from the
        // server again and not from the old end.
        endDates.byItemId.Remove(item.itemId);
        result.itemTimesLeft.emplace_back(item.itemId, TimeModel::NO_REFILL);
        return;
    }

    // The text is read only while no end date is held. After that the end date moves on by itself,
    // and a new text counts only once the item has been at its cap.
    if (!endDates.byItemId.Contains(item.itemId) && !item.refillDate.empty()) {
        // A date without a zone is the device's own time.
        if (const auto start = DateTime::TryParse(item.refillDate, ZonedText::TO_UTC)) {
            endDates.byItemId.Set(item.itemId, *start);
        } else {
            LiveLogger::LogError(
                fmt::format("Cannot parse refill initial date for item {0} => {1}", item.itemId, item.refillDate));
        }
    }

    DateTime* end = endDates.byItemId.Find(item.itemId);
    // Without a usable date the item is left out of the result, so the time shown for it stays as
    // it was.
    if (!end) {
        return;
    }
    if (now >= *end) {
        result.refills.push_back({.IsEvent = false, .RefillId = item.itemId});
        *end = end->AddSeconds(item.regenTimeInSec);
        // The new end counts on from the old one, so a late pass loses no time. With a period of
        // 60 seconds and a pass 2 seconds late, 60 is reported now, but the end lies 58 seconds
        // ahead and later passes count from there.
        result.itemTimesLeft.emplace_back(item.itemId, static_cast<float>(item.regenTimeInSec));
    } else {
        result.itemTimesLeft.emplace_back(item.itemId, static_cast<float>((*end - now).TotalSeconds()));
    }
}

void PassEvent(const EventRefillSnapshot& event, DateTime now, RefillEndDates& endDates, RefillPassResult& result)
{
    if (!event.canBeRefilled) {
        endDates.byEventId.Remove(event.eventId);
        result.eventTimesLeft.emplace_back(event.eventId, TimeModel::NO_REFILL);
        return;
    }

    if (!endDates.byEventId.Contains(event.eventId)) {
        if (const auto start = DateTime::TryParse(event.startingTime, ZonedText::AS_WRITTEN)) {
            endDates.byEventId.Set(event.eventId, FirstEventRefillEnd(*start, now, event.refreshRate));
        } else {
            LiveLogger::LogError(fmt::format("Cannot parse refill starting time for event {0} => {1}", event.eventId,
                                             event.startingTime));
            return;
        }
    }

    // Sure to be found: the date was held already or has just been set, as a failed parse has
    // returned above.
    DateTime& end = endDates.byEventId.At(event.eventId);
    if (now >= end) {
        result.refills.push_back({.IsEvent = true, .RefillId = event.eventId});
        end = end.AddSeconds(event.refreshRate);
        result.eventTimesLeft.emplace_back(event.eventId, static_cast<float>(event.refreshRate));
    } else {
        result.eventTimesLeft.emplace_back(event.eventId, static_cast<float>((end - now).TotalSeconds()));
    }
}

} // namespace

RefillPassResult RunRefillPass(const RefillSnapshot& snapshot, RefillEndDates& endDates)
{
    RefillPassResult result;
    for (const ItemRefillSnapshot& item : snapshot.items) {
        try {
            PassItem(item, snapshot.serverUtcNow, endDates, result);
        } catch (const std::exception& exception) {
            LiveLogger::LogError(fmt::format("Error while evaluating item {0} refill amount", item.itemId), exception);
        }
    }
    for (const EventRefillSnapshot& event : snapshot.events) {
        // The starting time is read as written, without a change of zone, so `now` has to come
        // from the clock that the event runs on.
        const DateTime now = event.isTimeZoneGlobal ? snapshot.serverUtcNow : snapshot.playerNow;
        try {
            PassEvent(event, now, endDates, result);
        } catch (const std::exception& exception) {
            LiveLogger::LogError(fmt::format("Error while evaluating event {0} refill amount", event.eventId),
                                 exception);
        }
    }
    return result;
}

DateTime FirstEventRefillEnd(DateTime start, DateTime now, int refreshRate)
{
    const double elapsed = (now - start).TotalSeconds();
    // fmod keeps the sign of the elapsed time, so an event that has not started yet ends its first refill early.
    const double remainder = std::fmod(elapsed, static_cast<double>(refreshRate));
    // At a rate of 100, an event that started 250 seconds ago leaves 50, and the refill ends 50
    // seconds from now, 300 after the start. One that starts in 130 seconds leaves -30, and the
    // end falls 130 seconds from now, on the start itself.
    return now.AddSeconds(static_cast<double>(refreshRate) - std::ceil(remainder));
}

} // namespace Halberd
