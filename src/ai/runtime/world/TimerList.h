#pragma once

#include "ai/runtime/world/Timer.h"

namespace Quillon {

/// The timers of one world. Timers leave at the start of a pass and join at its end, so the list never changes while
/// it is walked. Each is listed at most once, and of several starts and stops the last one counts.
class TimerList
{
public:
    void Add(Timer& timer);
    void Remove(Timer& timer);

    /// True for a timer that is listed or about to join, even if it is about to leave.
    bool Contains(const Timer& timer) const { return timer._isListed || timer._isJoining; }

    void Update(float deltaTime);
    void Dispose();

private:
    void DropLeavers();
    void AdmitJoiners();

    std::vector<Ref<Timer>> _timers;
    std::vector<Ref<Timer>> _addTimers;
    /// Whether a listed timer has been removed since the last pass began.
    bool _hasLeavers = false;
};

} // namespace Quillon
