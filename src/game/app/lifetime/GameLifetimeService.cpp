/*
 * Turns application events, a state change and an inactivity timer into session starts and stops
 * on the lifetime model, and adds the time played to a total kept in the preferences. A start
 * resets the timer and the part of the session already counted. The stops all pass through
 * FireGameStop, which saves the total before it signals, so a listener finds it up to date. One
 * session can stop more than once, and the saving allows for that.
 */
#include "game/app/lifetime/GameLifetimeService.h"

#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "framework/core/Lifecycle.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/StartupStates.h"
#include "game/helpers/device/PrefHelper.h"

namespace Halberd {

GameLifetimeService::GameLifetimeService()
{
    Lifecycle().onResume.Add({this, &Self::OnResume});
    Lifecycle().onPause.Add({this, &Self::OnPause});
    Lifecycle().onQuit.Add({this, &Self::OnQuit});
    Global<Application>().lowMemory.Add({this, &Self::OnAppCrashed});
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
    _lifetimeModel->sessionStarted.Bind({this, &Self::OnSessionStarted});
    _lifetimeModel->totalRecordedPlaytime = static_cast<float>(Global<Preferences>().GetInt(PrefHelper::PLAYTIME));
}

void GameLifetimeService::Update()
{
    if (!_inactivityTimeElapsed) {
        return;
    }
    *_inactivityTimeElapsed += Time::Delta();
    if (*_inactivityTimeElapsed > LifetimeModel::MOBILE_STOP_INACTIVITY_TIMEOUT) {
        // Emptied before the stop is fired, so the test above ends later updates early and the
        // same idle spell is not reported again.
        _inactivityTimeElapsed.reset();
        FireGameStop(GameStopCause::NoActivity);
    }
}

void GameLifetimeService::OnStateChanged(StateController* previous, StateController& next)
{
    if (previous && previous->Is<NetworkConnectionState>() && next.Is<HUBState>()) {
        _lifetimeModel->sessionStarted.Execute();
    }
}

void GameLifetimeService::OnSessionStarted()
{
    _inactivityTimeElapsed = 0;
    _recordedSessionTime = 0;
    _lifetimeModel->sessionStartTime = Time::Now();
}

void GameLifetimeService::OnPause()
{
    Pause();
    _inactivityTimeElapsed = 0;
    FireGameStop(GameStopCause::AppPaused);
}

void GameLifetimeService::OnResume()
{
    Run();
    // The start time moves to now, so the time in the background stays out of the total.
    OnSessionStarted();
}

void GameLifetimeService::FireGameStop(GameStopCause cause)
{
    SaveTotalPlaytime();
    _lifetimeModel->sessionStop.Execute(cause);
}

void GameLifetimeService::SaveTotalPlaytime()
{
    const float sessionTime = _lifetimeModel->ElapsedSecondsSinceSessionStart();
    // Stops at 100 and 130 seconds of one session add 100 and then 30, since exchange hands back
    // the old mark as it stores the new one.
    _lifetimeModel->totalRecordedPlaytime += sessionTime - std::exchange(_recordedSessionTime, sessionTime);
    // The stored value loses its fraction, 59.9 becoming 59, while the model keeps it until the
    // process ends.
    Global<Preferences>().SetInt(PrefHelper::PLAYTIME, static_cast<int>(_lifetimeModel->totalRecordedPlaytime));
}

} // namespace Halberd
