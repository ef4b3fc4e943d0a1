/*
 * Turns real time into tick decisions and scaled deltas. A new clock is paused in its start-up,
 * which ends after enough calls to `Step` or at the first `Resume`; from then on `Step` schedules
 * ticks, and `Frame` measures drawn frames separately.
 */
#include "ai/runtime/world/WorldClock.h"

#include "engine/loop/Time.h"

namespace Quillon {

namespace {

/// A restart pretends that the last step was this long ago, so that no first delta is zero.
constexpr float BACKDATING = 0.02f;

} // namespace

WorldClock::WorldClock() : _creationTime(Time::RealTime())
{
    Restart();
}

void WorldClock::SetUpdateFrequency(int ticksPerSecond)
{
    _updateFrequency = ticksPerSecond;
    _fpsCounter.SetFps(static_cast<float>(ticksPerSecond));
}

void WorldClock::SetTimeScale(float timeScale)
{
    _timeScale = timeScale;
    _fpsCounter.timeScale = timeScale;
}

void WorldClock::Restart()
{
    const float now = Local(Time::RealTime());
    _nextFixedUpdateTime = now + Period();
    _lastFrameTime = now - BACKDATING;
    _lastEnvUpdateTime = now - BACKDATING;
    _fixedLastFrameTime = now - BACKDATING;
}

bool WorldClock::Step(double realTime)
{
    const float time = Local(realTime);
    if (_pause) {
        // With 10 skipped frames the counter lets ten steps pass, and the eleventh ends the
        // start-up, still without a tick.
        if (_isStartingUp && _numFrame++ >= skippedFrames) {
            EndStartUp();
        }
        return false;
    }

    _fixedDeltaTime = (time - _fixedLastFrameTime) * _timeScale;
    _fixedLastFrameTime = time;
    if (time < _nextFixedUpdateTime) {
        return false;
    }
    _envUpdateDeltaTime = (time - _lastEnvUpdateTime) * _timeScale;
    _lastEnvUpdateTime = time;
    // At 30 ticks per second and steps of 0.02 s, ticks fall on 0.04, 0.08 and so on: 25 a second.
    _nextFixedUpdateTime = time + Period();
    return true;
}

void WorldClock::Frame(double realTime)
{
    const float time = Local(realTime);
    _deltaTime = (time - _lastFrameTime) * _timeScale;
    _lastFrameTime = time;
    _fpsCounter.Update(_deltaTime);
}

void WorldClock::Pause(double realTime)
{
    _pauseTime = Local(realTime);
    _pause = true;
    // A pause during start-up ends the countdown, so only `Resume` can set the clock going.
    _isStartingUp = false;
}

bool WorldClock::Resume(double realTime)
{
    const float time = Local(realTime);
    if (!_pause) {
        return false;
    }
    if (_isStartingUp) {
        EndStartUp();
        return false;
    }
    // The schedule moves by the length of the pause, which keeps the wait that was left.
    _nextFixedUpdateTime += time - _pauseTime;
    _deltaTime = 0.0f;
    _lastEnvUpdateTime = time;
    _fixedLastFrameTime = _nextFixedUpdateTime - _fixedDeltaTime;
    _pause = false;
    return true;
}

void WorldClock::EndStartUp()
{
    Restart();
    _isStartingUp = false;
    _pause = false;
}

} // namespace Quillon
