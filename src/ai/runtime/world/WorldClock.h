#pragma once

#include "ai/foundation/geometry/FpsCounter.h"

namespace Quillon {

/// Decides on which fixed steps a world ticks, and measures its delta times. It is given seconds of real time since
/// start-up, and its deltas are those times the world's scale. It counts in seconds since its own creation, so that a
/// world made late in a long run rounds its steps as the first world did, and a seeded battle repeats.
class WorldClock
{
public:
    /// The fixed steps that a new world lets pass before it starts.
    int skippedFrames = 10;

    WorldClock();

    bool Running() const { return !_pause; }
    int UpdateFrequency() const { return _updateFrequency; }
    void SetUpdateFrequency(int ticksPerSecond);
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float timeScale);

    float FrameDeltaTime() const { return _deltaTime; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    float UpdateDeltaTime() const { return _envUpdateDeltaTime; }
    /// Seconds since the clock was made.
    float LastUpdateTime() const { return _lastEnvUpdateTime; }
    float Fps() const { return _fpsCounter.Fps() * (1.0f / _timeScale); }

    /// Schedules the next tick one period from now.
    void Restart();

    /// True when a tick is due. The next is scheduled from this one's time, so a late tick is never made up for.
    bool Step(double realTime);
    void Frame(double realTime);

    void Pause(double realTime);

    /// True when this ended a pause, and false when it cut the start-up short or the clock was running.
    bool Resume(double realTime);

private:
    float Period() const { return 1.0f / static_cast<float>(_updateFrequency); }

    /// The real time in seconds since the clock was made.
    float Local(double realTime) const { return static_cast<float>(realTime - _creationTime); }
    void EndStartUp();

    FpsCounter _fpsCounter;
    double _creationTime = 0.0;
    int _updateFrequency = 30;
    float _timeScale = 1.0f;
    float _deltaTime = 0.0f;
    float _lastFrameTime = 0.0f;
    float _fixedDeltaTime = 0.0f;
    float _fixedLastFrameTime = 0.0f;
    float _envUpdateDeltaTime = 0.0f;
    float _lastEnvUpdateTime = 0.0f;
    float _nextFixedUpdateTime = 0.0f;
    float _pauseTime = 0.0f;
    int _numFrame = 0;
    bool _isStartingUp = true;
    bool _pause = true;
};

} // namespace Quillon
