/*
 * Holds the frame's times as they are handed in, and the seconds left of item and event refills.
 * Nothing here counts down: whoever tracks a refill has to set its new remainder.
 */
#include "game/data/time/TimeModel.h"

namespace Halberd {
namespace {

void SetRemaining(OrderedMap<uint32_t, float>& remainingById, uint32_t id, float seconds)
{
    // Only positive times are stored, so an entry means a running refill, and NO_REFILL cannot be
    // mistaken for a stored value.
    if (seconds > 0) {
        remainingById.Set(id, seconds);
    } else {
        remainingById.Remove(id);
    }
}

} // namespace

void TimeModel::UpdateTimeData(float realTime, float gameTime, float unscaledGameTime, float delta, float unscaledDelta)
{
    realTimeSinceStartup = realTime;
    time = gameTime;
    unscaledTime = unscaledGameTime;
    deltaTime = delta;
    unscaledDeltaTime = unscaledDelta;
}

float TimeModel::GetItemRefillRemainingTime(uint32_t itemId) const
{
    return _refillRemainingTimeByItemId.GetOr(itemId, NO_REFILL);
}

float TimeModel::GetEventRefillRemainingTime(uint32_t eventId) const
{
    return _refillRemainingTimeByEventId.GetOr(eventId, NO_REFILL);
}

void TimeModel::SetItemRefillTimeRemaining(uint32_t itemId, float seconds)
{
    SetRemaining(_refillRemainingTimeByItemId, itemId, seconds);
}

void TimeModel::SetEventRefillTimeRemaining(uint32_t eventId, float seconds)
{
    SetRemaining(_refillRemainingTimeByEventId, eventId, seconds);
}

// The frame's times stay as they are until the next UpdateTimeData overwrites them.
void TimeModel::Reset()
{
    clockTicked.Dispose();
    _refillRemainingTimeByItemId.Clear();
    _refillRemainingTimeByEventId.Clear();
}

} // namespace Halberd
