/*
 * Connects a tracker to the application's state and popup changes and sends its event through the
 * attached delegate. The constructor binds two private handlers, which forward to virtual methods
 * that do nothing unless overridden. DisposeEvent removes those bindings and then calls the
 * concrete tracker's Dispose.
 */
#include "game/tracking/Tracker.h"

#include "framework/popups/PopupManager.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"

namespace Halberd {

Tracker::Tracker()
{
    StateMachine().onStateChanged.Add({this, &Tracker::OnApplicationStateChanged});
    Popup().currentPopupChanged.Add({this, &Tracker::OnCurrentPopupChanged});
}

void Tracker::OnPopupChanged(IPopup&) {}

void Tracker::OnStateChanged(StateController*, StateController&) {}

void Tracker::Send()
{
    if (!_sendDelegate) {
        return;
    }
    const std::optional<Json>& attributes = Attributes();
    // A tracker with no attribute object still sends its name, with an absent text rather than an
    // empty object.
    const std::optional<std::string> text =
        attributes ? std::optional<std::string>(attributes->ToIndentedText()) : std::nullopt;
    _sendDelegate(Name(), text);
}

void Tracker::DisposeEvent()
{
    // Calling Dispose alone would leave these two bound to the tracker, so owners have to end it
    // through DisposeEvent.
    StateMachine().onStateChanged.Remove({this, &Tracker::OnApplicationStateChanged});
    Popup().currentPopupChanged.Remove({this, &Tracker::OnCurrentPopupChanged});
    Dispose();
}

Handle<StateController> Tracker::CurrentState()
{
    return StateMachine().CurrentState();
}

void Tracker::OnCurrentPopupChanged(IPopup* popup)
{
    // The signal can carry null, which is not passed on, so overrides get a reference.
    if (popup) {
        OnPopupChanged(*popup);
    }
}

void Tracker::OnApplicationStateChanged(StateController* oldState, StateController& newState)
{
    OnStateChanged(oldState, newState);
}

} // namespace Halberd
