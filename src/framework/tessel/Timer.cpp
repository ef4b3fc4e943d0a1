/*
 * Turns the time passed to Update into ticks, loops or a stop, and reports each through a signal.
 * Start registers the timer with its context before the first signal goes out. A listener may
 * destroy the timer, so code that touches members after a signal must first check what Notify
 * returned.
 */
#include "framework/tessel/Timer.h"

#include "framework/tessel/AbstractContext.h"

namespace Tessel {

Timer::Timer(float time, bool loop) : Timer(time, time, loop) {}

Timer::Timer(float time, float tickTime, bool loop)
    : _context(AbstractContextAccessor::Context()), _time(time), _tickTime(tickTime), _loop(loop)
{
}

void Timer::Start()
{
    _context->AddTimer(*this);
    Reset(false);
}

void Timer::Reset(bool forceTick)
{
    _timeSinceTick = 0;
    _totalTime = 0;
    _numTick = 0;
    _numLoop = 0;
    _isRunning = true;
    if (Notify(started) && forceTick) {
        Notify(ticked);
    }
}

void Timer::Stop()
{
    _isRunning = false;
    _numLoop = 0;
    Notify(stopped);
}

void Timer::Dispose()
{
    stopped.Dispose();
    started.Dispose();
    ticked.Dispose();
    looped.Dispose();
}

void Timer::Update(float deltaTime)
{
    if (!_isRunning) {
        return;
    }
    _timeSinceTick += deltaTime;
    _totalTime += deltaTime;

    // At most one tick, however long the frame took.
    if (_timeSinceTick >= _tickTime) {
        // Keeps the remainder: with a tick time of 1 and 1.25 elapsed, 0.25 counts towards the
        // next tick.
        _timeSinceTick -= _tickTime;
        ++_numTick;
        if (!Notify(ticked)) {
            return;
        }
    }

    if (_totalTime < _time) {
        return;
    }
    if (!_loop) {
        Stop();
        return;
    }
    _totalTime = 0;
    if (Notify(looped)) {
        ++_numLoop;
    }
}

bool Timer::Notify(Signal<Timer&>& signal)
{
    // The handle is a local, so it can still be read, as null, once the timer is gone.
    const Handle<Timer> self = this;
    signal.Execute(*this);
    return self != nullptr;
}

} // namespace Tessel
