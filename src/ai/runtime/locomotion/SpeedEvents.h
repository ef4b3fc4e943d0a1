#pragma once

#include "base/signals/Signal.h"

namespace Quillon {

class LocomotionModule;

/// The speeds that somebody listens for, and how many of them the engine's speed has passed. A threshold fires when the
/// speed rises to it and when it falls back to it, but the lowest only once for each dip to it.
class SpeedEvents
{
public:
    using SpeedSignal = Signal<LocomotionModule&>;

    /// Thresholds are told apart by exact equality. Null when there is none.
    SpeedSignal* Find(float speed);
    const SpeedSignal* Find(float speed) const;
    SpeedSignal& FindOrCreate(float speed);

    /// Passes at most one threshold, and gives its signal. That pointer is good until a threshold is added.
    SpeedSignal* Advance(float speed);

    /// Lets the lowest threshold fire again although the speed has not risen.
    void Unlock() { _lockSpeedEvents = false; }
    void Clear();

private:
    struct Threshold
    {
        float speed;
        SpeedSignal signal;
    };

    /// Ascending.
    std::vector<Threshold> _thresholds;
    /// The highest threshold that counts as passed. It is not shifted when a lower one is added.
    int _currentEventIndex = -1;
    bool _lockSpeedEvents = false;
};

} // namespace Quillon
