/*
 * Measures real time across pauses by adding up finished running spans and the current one. State
 * changes go through SetState, which banks the elapsed time, except for Reset, which clears it
 * directly.
 */
#include "game/helpers/device/LoadingTime.h"

#include "base/log/Console.h"
#include "engine/loop/Time.h"

#include <fmt/format.h>

namespace Halberd {

float LoadingTime::Seconds() const
{
    return static_cast<float>(Elapsed());
}

void LoadingTime::Start()
{
    // Clears the total first, since SetState would otherwise carry the earlier run into the new
    // one.
    Reset();
    SetState(LoadingTimeState::RUNNING);
    ++_counter;
}

void LoadingTime::Pause()
{
    if (_state != LoadingTimeState::RUNNING) {
        Console::Warning(fmt::format("{0}: Can't pause. It is not running.", _name));
        return;
    }
    SetState(LoadingTimeState::PAUSE);
}

void LoadingTime::Continue()
{
    if (_state != LoadingTimeState::PAUSE) {
        Console::Warning(fmt::format("{0}: Can't contionue.", _name));
        return;
    }
    SetState(LoadingTimeState::RUNNING);
}

bool LoadingTime::Stop()
{
    if (_state != LoadingTimeState::RUNNING) {
        Console::Warning(fmt::format("{0}: Can't stop. It is not running.", _name));
        return false;
    }
    // The total survives in READY, so Seconds still gives the result after stopping.
    SetState(LoadingTimeState::READY);
    return true;
}

void LoadingTime::Reset()
{
    _state = LoadingTimeState::READY;
    _elapsedBeforeState = 0;
}

double LoadingTime::Elapsed() const
{
    return _elapsedBeforeState + (_state == LoadingTimeState::RUNNING ? Time::RealTime() - _stateStartTime : 0);
}

void LoadingTime::SetState(LoadingTimeState state)
{
    // Must come before the two assignments below, because Elapsed needs the old state and start
    // time. Running from 10 to 14 and from 20 to 21 gives 4, then 5 seconds.
    _elapsedBeforeState = Elapsed();
    _stateStartTime = Time::RealTime();
    _state = state;
}

} // namespace Halberd
