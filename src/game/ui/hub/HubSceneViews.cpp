/*
 * Shows and hides parts of the hub scene according to the application state, and turns the hands
 * of its clock. All three views work alike: they subscribe to onStateChanged when ready, pass the
 * current state through CheckState at once, then do the same for each new state until they are
 * destroyed. The background view differs in that it unsubscribes by itself after hiding. The clock
 * adds a looping timer that is listened to only while the hub is the current state.
 */
#include "game/ui/hub/HubSceneViews.h"

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/tessel/Timer.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/StartupStates.h"
#include "game/kit/motion/MotionSequence.h"

namespace Halberd {
namespace {

// The hands move by whole minutes, so a tick each second keeps them about a second late at worst.
constexpr float CLOCK_TICK_SECONDS = 1;

} // namespace

void HubContextBackgroundView::Describe(TypeBuilder<HubContextBackgroundView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("loadingWheelSequence", &Self::_loadingWheelSequence).Required();
}

void HubContextBackgroundView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _loadingWheelSequence->InitClipCollection();
    _loadingWheelSequence->PlayForward();
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
    // The current state was entered before the subscription and will not be signalled, so it is
    // checked by hand.
    CheckState(StateMachine().CurrentState().Get());
}

void HubContextBackgroundView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
}

void HubContextBackgroundView::OnStateChanged(StateController* /*fromState*/, StateController& toState)
{
    CheckState(&toState);
}

void HubContextBackgroundView::CheckState(const StateController* state)
{
    if (state && state->Is<NetworkConnectionState>()) {
        return;
    }
    _root->SetActive(false);
    // Makes the hiding final: a later return to NetworkConnectionState is no longer seen. The
    // removal in OnCustomDestroy serves a view destroyed while still waiting.
    StateMachine().onStateChanged.RemoveAll(this);
    _loadingWheelSequence->ResetClip(true);
}

void HubEntriesView::Describe(TypeBuilder<HubEntriesView>& type)
{
    type.Field("root", &Self::_root).Required();
}

void HubEntriesView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
    CheckState(StateMachine().CurrentState().Get());
}

void HubEntriesView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
}

void HubEntriesView::OnStateChanged(StateController* /*fromState*/, StateController& toState)
{
    CheckState(&toState);
}

void HubEntriesView::CheckState(const StateController* state)
{
    // Having no current state counts as being outside the hub.
    _root->SetActive(state && state->Is<HUBState>());
}

void ClockView::Describe(TypeBuilder<ClockView>& type)
{
    type.Field("hours", &Self::_hours).Required();
    type.Field("minutes", &Self::_minutes).Required();
}

float ClockView::HourHandAngle(int hour, int minute)
{
    // The modulo maps 15 to 3 on the dial, and the minutes push the hand on between two hours:
    // 15:30 gives 3.5, hence 105 degrees.
    const float hours = static_cast<float>(minute) / 60 + static_cast<float>(hour % 12);
    return hours / 12 * 360;
}

float ClockView::MinuteHandAngle(int minute)
{
    // The cast comes before the division, which would otherwise give 0 for each minute below 60.
    // Minute 45 gives 270 degrees.
    return static_cast<float>(minute) / 60 * 360;
}

void ClockView::UpdateHands(int hour, int minute)
{
    _hours->transform.SetLocalEulerAngles({0, 0, HourHandAngle(hour, minute)});
    _minutes->transform.SetLocalEulerAngles({0, 0, MinuteHandAngle(minute)});
}

void ClockView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
    CheckState(StateMachine().CurrentState().Get());
}

void ClockView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    // The timer is created on the first entry into the hub, so it may still be null here.
    if (_timer) {
        _timer->looped.Unbind({this, &Self::OnLooped});
    }
}

void ClockView::OnStateChanged(StateController* /*fromState*/, StateController& toState)
{
    CheckState(&toState);
}

void ClockView::CheckState(const StateController* state)
{
    if (state && state->Is<HUBState>()) {
        // The first entry creates the timer; later ones have to bind looped again, because leaving
        // the hub unbinds it.
        if (!_timer) {
            _timer = New<Tessel::Timer>(CLOCK_TICK_SECONDS, true);
            _timer->looped.Bind({this, &Self::OnLooped});
            _timer->Start();
        } else {
            _timer->looped.Bind({this, &Self::OnLooped});
            _timer->Reset(false);
        }
        // Sets the hands at once, since they would otherwise show the time of the last visit until
        // the next tick.
        UpdateHands();
        return;
    }
    if (_timer) {
        _timer->looped.Unbind({this, &Self::OnLooped});
        _timer->Dispose();
        _timer->Stop();
    }
}

void ClockView::OnLooped(Tessel::Timer& /*timer*/)
{
    UpdateHands();
}

void ClockView::UpdateHands()
{
    const DateTime now = Time::LocalNow();
    UpdateHands(now.Hour(), now.Minute());
}

} // namespace Halberd
