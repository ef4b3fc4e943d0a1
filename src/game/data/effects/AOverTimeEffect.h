#pragma once

#include "base/signals/Signal.h"

#include <string>

namespace Quillon {
class Timer;
}

namespace Halberd {

/// The base of the battle's timed effects. It relays the ticks and the end of a timer of the world of layer 0; an
/// untimed effect has no timer and never ends by itself.
class AOverTimeEffect : public Object
{
public:
    /// A listener may dispose the effect and let go of it.
    Signal<AOverTimeEffect&> ticked;
    Signal<AOverTimeEffect&> ended;

    bool HasTimer() const { return static_cast<bool>(_timer); }

    /// Throws for an untimed effect. The operations below do nothing for one.
    float TimeLeft() const;

    void StartTimer();

    /// Runs again from zero, for the first duration or for `duration` seconds.
    void RefreshTimer();
    void RefreshTimer(float duration);
    void AddTimeToTimer(float duration);

    /// Stops the timer without raising `ended`, and drops all listeners.
    virtual void Dispose();

protected:
    /// The timer is not started yet.
    void CreateTimer(std::string name, float duration, float tickPeriod);

    Ref<Quillon::Timer> _timer;

private:
    void OnTimerTicked(Quillon::Timer& timer);
    void OnTimerStopped(Quillon::Timer& timer);
};

} // namespace Halberd
