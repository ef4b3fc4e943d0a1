#pragma once

#include <string>

namespace Halberd {

enum class LoadingTimeState
{
    READY,
    RUNNING,
    PAUSE
};

/// The stopwatch of one named loading step, in real time. A call that does not suit its state only logs a warning.
class LoadingTime
{
public:
    explicit LoadingTime(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    LoadingTimeState State() const { return _state; }

    /// How often it has been started.
    int Counter() const { return _counter; }
    float Seconds() const;

    /// From zero, in any state.
    void Start();
    void Pause();
    void Continue();

    /// False unless it was running.
    bool Stop();
    void Reset();

private:
    double Elapsed() const;
    void SetState(LoadingTimeState state);

    std::string _name;
    LoadingTimeState _state = LoadingTimeState::READY;
    int _counter = 0;
    double _elapsedBeforeState = 0;
    double _stateStartTime = 0;
};

} // namespace Halberd
