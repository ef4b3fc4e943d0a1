#pragma once

#include "base/signals/Signal.h"
#include "framework/data/StateModel.h"

namespace Halberd {

/// The times of the current frame, and the seconds left until each refill. Main thread only.
class TimeModel final : public StateModel
{
    DECLARE_TYPE(TimeModel, StateModel);

public:
    static constexpr float NO_REFILL = -1;

    void UpdateTimeData(float realTime, float gameTime, float unscaledGameTime, float delta, float unscaledDelta);
    void NotifyClockTicked() { clockTicked.Execute(); }

    bool HasItemRefill(uint32_t itemId) const { return _refillRemainingTimeByItemId.Contains(itemId); }
    bool HasEventRefill(uint32_t eventId) const { return _refillRemainingTimeByEventId.Contains(eventId); }

    /// NO_REFILL when none is under way.
    float GetItemRefillRemainingTime(uint32_t itemId) const;
    float GetEventRefillRemainingTime(uint32_t eventId) const;

    /// 0 or less ends the refill.
    void SetItemRefillTimeRemaining(uint32_t itemId, float seconds);
    void SetEventRefillTimeRemaining(uint32_t eventId, float seconds);

    void Reset() override;

    float realTimeSinceStartup = 0;
    float time = 0;
    float unscaledTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;

    /// Once a second of game time. Every countdown on the screen follows it.
    Signal<> clockTicked;

private:
    OrderedMap<uint32_t, float> _refillRemainingTimeByItemId;
    OrderedMap<uint32_t, float> _refillRemainingTimeByEventId;
};

} // namespace Halberd
