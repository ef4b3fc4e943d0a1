/*
 * Walks a world's timers once per pass, while starts and stops only set flags on the timer or fill
 * a waiting list. Leavers are dropped before the walk and joiners admitted after it, so listeners
 * can call `Add` and `Remove` freely.
 */
#include "ai/runtime/world/TimerList.h"

#include "base/containers/Lists.h"

namespace Quillon {

void TimerList::Add(Timer& timer)
{
    if (!std::exchange(timer._isJoining, true)) {
        _addTimers.emplace_back(&timer);
    }
}

void TimerList::Remove(Timer& timer)
{
    // A listed timer is only marked here and keeps its place until the next pass begins.
    timer._isLeaving = timer._isListed;
    _hasLeavers = _hasLeavers || timer._isListed;
    if (std::exchange(timer._isJoining, false)) {
        RemoveFirst(_addTimers, &timer);
    }
}

void TimerList::Update(float deltaTime)
{
    DropLeavers();
    // A listener may dispose the world, which empties the list.
    for (size_t index = 0; index < _timers.size(); ++index) {
        _timers[index]->Update(deltaTime);
    }
    AdmitJoiners();
}

void TimerList::Dispose()
{
    // Timers still waiting to join are taken in first, so that they are disposed too.
    AdmitJoiners();
    for (const Ref<Timer>& timer : std::exchange(_timers, {})) {
        timer->_isListed = false;
        timer->_isLeaving = false;
        timer->Dispose();
    }
}

void TimerList::DropLeavers()
{
    if (!std::exchange(_hasLeavers, false)) {
        return;
    }
    std::erase_if(_timers, [](const Ref<Timer>& timer) {
        timer->_isListed = !std::exchange(timer->_isLeaving, false);
        return !timer->_isListed;
    });
}

void TimerList::AdmitJoiners()
{
    for (const Ref<Timer>& timer : _addTimers) {
        timer->_isJoining = false;
        // A start that follows a stop within the same pass cancels it, and the timer keeps its
        // place.
        timer->_isLeaving = false;
        if (!std::exchange(timer->_isListed, true)) {
            _timers.push_back(timer);
        }
    }
    _addTimers.clear();
}

} // namespace Quillon
