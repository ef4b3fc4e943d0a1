#include "ai/runtime/world/WorldClock.h"

#include "engine/loop/Time.h"

namespace Quillon {

namespace {

/// A restart pretends that the last step was this long ago, so that no first delta is zero.
constexpr float BACKDATING = 0.02f;

} // namespace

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
    const auto now = static_cast<float>(Time::RealTime());
    _nextFixedUpdateTime = now + Period();
    _lastFrameTime = now - BACKDATING;
    _lastEnvUpdateTime = now - BACKDATING;
    _fixedLastFrameTime = now - BACKDATING;
}

bool WorldClock::Step(float time)
{
    if (_pause) {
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
    _nextFixedUpdateTime = time + Period();
    return true;
}

void WorldClock::Frame(float time)
{
    _deltaTime = (time - _lastFrameTime) * _timeScale;
    _lastFrameTime = time;
    _fpsCounter.Update(_deltaTime);
}

void WorldClock::Pause(float realTime)
{
    _pauseTime = realTime;
    _pause = true;
    _isStartingUp = false;
}

bool WorldClock::Resume(float realTime)
{
    if (!_pause) {
        return false;
    }
    if (_isStartingUp) {
        EndStartUp();
        return false;
    }
    _nextFixedUpdateTime += realTime - _pauseTime;
    _deltaTime = 0.0f;
    _lastEnvUpdateTime = realTime;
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
