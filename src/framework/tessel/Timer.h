#pragma once

#include "base/object/InstanceCounter.h"
#include "base/signals/Signal.h"
#include "base/types/Type.h"

namespace Tessel {

class AbstractContext;

/// Counts real seconds, whatever the game's time scale, at the late updates of the context that was current when it
/// was made. Start it once and restart it with Reset. The context does not own it: keep it for as long as it is to run.
class Timer final : public Object
{
    DECLARE_TYPE(Timer, Object);

public:
    /// Ticks once, at the end of each run.
    Timer(float time, bool loop);
    Timer(float time, float tickTime, bool loop);

    /// Throws when the timer has no context.
    void Start();

    /// Begins the run again. `forceTick` also executes `ticked`.
    void Reset(bool forceTick);

    void Stop();
    void Pause() { _isRunning = false; }
    void Resume() { _isRunning = true; }

    /// Unbinds every listener.
    void Dispose();

    bool IsRunning() const { return _isRunning; }

    /// The length of a run, and how much of the current one has passed.
    float Time() const { return _time; }
    float TotalTime() const { return _totalTime; }

    int NumTick() const { return _numTick; }
    int NumLoop() const { return _numLoop; }

    Signal<Timer&> started;
    Signal<Timer&> ticked;
    Signal<Timer&> looped;
    Signal<Timer&> stopped;

private:
    friend class AbstractContext;

    void Update(float deltaTime);

    /// False when a listener has destroyed the timer.
    bool Notify(Signal<Timer&>& signal);

    Handle<AbstractContext> _context;
    float _time;
    float _tickTime;
    bool _loop;

    float _timeSinceTick = 0;
    float _totalTime = 0;
    int _numTick = 0;
    int _numLoop = 0;
    bool _isRunning = false;
    [[no_unique_address]] InstanceCounter<Timer> _instances;
};

} // namespace Tessel
