#pragma once

#include "base/object/InstanceCounter.h"
#include "base/signals/Signal.h"

namespace Quillon {

class Environment;

/// A countdown on a world's clock, which follows the world's time scale and stands still while it is paused. Times are
/// seconds. The world keeps a started timer alive.
class Timer : public Object
{
public:
    const int id;
    const std::string name;

    /// At most once in each of the world's ticks; what is left over carries into the next.
    Signal<Timer&> ticked;
    Signal<Timer&> started;
    Signal<Timer&> stopped;
    Signal<Timer&> looped;

    /// Ticks once in each run.
    Timer(std::string timerName, float time, bool loop, Handle<Environment> environment);
    Timer(std::string timerName, float time, float tickTime, bool loop, Handle<Environment> environment);

    int NumLoop() const { return _numLoop; }
    int NumTick() const { return _numTick; }
    bool IsStarted() const { return _isStarted; }
    bool IsRunning() const { return _isRunning; }
    bool IsPaused() const { return _isStarted && !_isRunning; }
    const Handle<Environment>& GetEnvironment() const { return _environment; }

    /// The duration of one run, and the time spent in this one.
    float Time() const { return _time; }
    float TotalTime() const { return _totalTime; }
    float RemainingTime() const { return _time - _totalTime; }

    /// The time since the last tick, and until the next.
    float CurrentTime() const { return _currentTime; }
    float RemainingLoopTime() const { return _tickTime - _currentTime; }

    /// The timer joins its world at the end of the next timer pass, and counts from the pass after that.
    void Start();
    void Stop();
    void Pause() { _isRunning = false; }
    void Resume() { _isRunning = true; }

    /// Counts from zero again with the first duration, and raises `started`. It does not join the world.
    void Reset(bool forceTick);

    /// Only ever lengthens the run.
    void AddTime(float numSeconds);
    void SetTime(float time) { _time = time; }
    void SetTotalTime(float totalTime) { _totalTime = totalTime; }

    void Update(float deltaTime);

    /// Drops all listeners.
    void CleanUp();
    virtual void Dispose();

private:
    friend class TimerList;

    /// Most of a timer's steps only pass time: the step that tells its listeners is a call of its own.
    [[gnu::noinline]] void TickOrEndRun(bool isTickDue);

    Handle<Environment> _environment;
    float _initialTime;
    float _time;
    float _tickTime;
    float _currentTime = 0.0f;
    float _totalTime = 0.0f;
    int _numLoop = 0;
    int _numTick = 0;
    bool _loop;
    bool _isStarted = false;
    bool _isRunning = false;

    // The timer's standing in its world's TimerList.
    bool _isListed = false;
    bool _isJoining = false;
    bool _isLeaving = false;
    [[no_unique_address]] InstanceCounter<Timer> _instances;
};

} // namespace Quillon
