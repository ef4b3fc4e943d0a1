#include "ai/runtime/world/Timer.h"

#include "ai/foundation/registries/IdCounter.h"
#include "ai/runtime/world/Environment.h"

#include <cmath>

namespace Quillon {
namespace {

/// Sums of world deltas drift from their exact value: a period that is due up to this share short of it still ticks,
/// so that a run of N whole periods ticks N times.
constexpr float DRIFT = 1e-5f;

} // namespace

Timer::Timer(std::string timerName, float time, bool loop, Handle<Environment> environment)
    : Timer(std::move(timerName), time, time, loop, environment)
{
}

Timer::Timer(std::string timerName, float time, float tickTime, bool loop, Handle<Environment> environment)
    : id(static_cast<int>(IdCounter<Timer>::Next())),
      name(std::move(timerName)),
      _environment(environment),
      _initialTime(time),
      _time(time),
      _tickTime(tickTime),
      _loop(loop)
{
}

void Timer::Start()
{
    _isStarted = true;
    if (_environment) {
        _environment->AddTimer(*this);
    }
    Reset(false);
}

void Timer::Stop()
{
    const Ref<Timer> keep = this;
    _isStarted = false;
    _isRunning = false;
    _numLoop = 0;
    if (_environment) {
        _environment->RemoveTimer(*this);
    }
    stopped.Execute(*this);
}

void Timer::Reset(bool forceTick)
{
    const Ref<Timer> keep = this;
    _currentTime = 0.0f;
    _totalTime = 0.0f;
    _numTick = 0;
    _numLoop = 0;
    _time = _initialTime;
    _isRunning = true;
    started.Execute(*this);
    if (forceTick) {
        ticked.Execute(*this);
    }
}

void Timer::AddTime(float numSeconds)
{
    _time += std::abs(numSeconds);
}

void Timer::Update(float deltaTime)
{
    if (!_isRunning) {
        return;
    }
    _currentTime += deltaTime;
    _totalTime += deltaTime;
    const bool isTickDue = _currentTime >= _tickTime - _tickTime * DRIFT;
    if (isTickDue || _totalTime >= _time) {
        TickOrEndRun(isTickDue);
    }
}

void Timer::TickOrEndRun(bool isTickDue)
{
    const Ref<Timer> keep = this;
    if (isTickDue) {
        _currentTime -= _tickTime;
        ++_numTick;
        ticked.Execute(*this);
    }

    // A listener of the tick may have changed the run.
    const bool isRunOver = _totalTime >= _time;
    if (isRunOver && _loop) {
        _totalTime -= _time;
        looped.Execute(*this);
        ++_numLoop;
    } else if (isRunOver) {
        Stop();
    }
}

void Timer::CleanUp()
{
    stopped.Dispose();
    started.Dispose();
    ticked.Dispose();
    looped.Dispose();
}

void Timer::Dispose()
{
    CleanUp();
    // Nothing can stop the timer once it has forgotten its world, so it leaves the world's list now.
    if (const Ref<Environment> environment = std::exchange(_environment, nullptr).Lock()) {
        environment->RemoveTimer(*this);
    }
}

} // namespace Quillon
