/*
 * Reports moves between screens together with the button that led to them, its badge and the time
 * since the last report. A click and a state change each raise a flag, and whichever comes second
 * sends the pair, so their order doesn't matter. Popups report at once, when they come to the
 * front and when they start to hide. All paths end in Report, which clears the flags and the badge
 * list and restarts the time.
 */
#include "game/tracking/events/UiChangeTracker.h"

#include "base/object/Global.h"
#include "engine/loop/FrameTime.h"
#include "engine/scene/SceneObject.h"
#include "framework/popups/IPopup.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/presentation/buttons/AbstractStateButton.h"
#include "game/presentation/buttons/ButtonsModel.h"

#include <algorithm>
#include <cmath>

namespace Halberd {

// The time starts at construction, so the first report measures from the tracker's creation.
UiChangeTracker::UiChangeTracker()
    : _buttonsModel(GetModel<ButtonsModel>()),
      _badgeNotificationModel(GetModel<BadgeNotificationModel>()),
      _lastApplicationStateTime(Global<FrameTime>().gameTime)
{
    _buttonsModel->buttonClicked.Bind({this, &UiChangeTracker::OnButtonClicked});
    _badgeNotificationModel->badgeNotificationTransformUpdated.Bind(
        {this, &UiChangeTracker::OnBadgeNotificationTransformUpdated});
}

void UiChangeTracker::Dispose()
{
    if (_buttonsModel) {
        _buttonsModel->buttonClicked.Unbind({this, &UiChangeTracker::OnButtonClicked});
    }
    if (_badgeNotificationModel) {
        _badgeNotificationModel->badgeNotificationTransformUpdated.Unbind(
            {this, &UiChangeTracker::OnBadgeNotificationTransformUpdated});
    }
    _buttonsModel = nullptr;
    _badgeNotificationModel = nullptr;
}

void UiChangeTracker::OnButtonClicked(AbstractButton& button)
{
    _lastButtonClicked = &button;
    _buttonClickTracked = true;
    // A state button that has no look yet has no state to tell.
    const auto* stateButton = dynamic_cast<const AbstractStateButton*>(&button);
    if (stateButton && stateButton->CurrentStateId().value != AbstractButton::NO_ID) {
        _lastButtonStateClicked = static_cast<ButtonStateEnum>(stateButton->CurrentStateId().value);
    }
    // The state change came first and was waiting for its click. Otherwise the click itself waits
    // for OnStateChanged.
    if (_applicationChangeTracked) {
        Report(_lastStateStr, _currentStateStr);
    }
}

void UiChangeTracker::OnStateChanged(StateController* oldState, StateController& newState)
{
    // The names are stored even when nothing is sent, for a click that follows. A second change
    // before that click overwrites them, so only the latest move is reported.
    _lastStateStr = oldState ? oldState->TypeName() : std::string();
    _currentStateStr = newState.TypeName();
    _applicationChangeTracked = true;
    if (_buttonClickTracked) {
        Report(_lastStateStr, _currentStateStr);
    }
}

void UiChangeTracker::OnPopupChanged(IPopup& popup)
{
    popup.hideStarted.Add({this, &UiChangeTracker::OnPopupHideStarted});
    // Opening goes from the state to the popup, and OnPopupHideStarted reports the way back with
    // the two names swapped.
    Report(CurrentStateName(), popup.GetType().QualifiedName());
}

void UiChangeTracker::OnPopupHideStarted(IPopup& popup)
{
    // The subscription serves one hide; OnPopupChanged adds it again when the popup returns to the
    // front.
    popup.hideStarted.Remove({this, &UiChangeTracker::OnPopupHideStarted});
    Report(popup.GetType().QualifiedName(), CurrentStateName());
}

void UiChangeTracker::OnBadgeNotificationTransformUpdated(SceneObject* element, bool isActive)
{
    if (isActive) {
        _lastBadgeNotifications.emplace_back(element);
        return;
    }
    const auto found = std::find(_lastBadgeNotifications.begin(), _lastBadgeNotifications.end(), Handle(element));
    // A missing element is normal here, since Report may have emptied the list while the badge was
    // still showing.
    if (found != _lastBadgeNotifications.end()) {
        _lastBadgeNotifications.erase(found);
    }
}

void UiChangeTracker::Report(const std::string& previous, const std::string& current)
{
    // Before the first click there is no button, so its name is empty and no badge is claimed.
    SceneObject* button = _lastButtonClicked ? &_lastButtonClicked->Owner() : nullptr;
    const bool hasBadge = button && std::find(_lastBadgeNotifications.begin(), _lastBadgeNotifications.end(),
                                              Handle(button)) != _lastBadgeNotifications.end();
    const double now = Global<FrameTime>().gameTime;
    // The time is rounded to the nearest second and not cut off: 3.6 becomes 4. Under the default
    // rounding mode halves go to the even number, so 2.5 becomes 2.
    SetAttributes(Json::Members{
        {"ui_application_state", current},
        {"ui_previous_state", previous},
        {"ui_button", button ? button->Name() : std::string()},
        {"ui_button_state", EnumName(_lastButtonStateClicked)},
        {"ui_button_badge", hasBadge},
        {"ui_time", static_cast<int>(std::nearbyint(now - _lastApplicationStateTime))},
    });
    // Both flags fall together so that one click and one change give one report. A popup's report
    // clears them too, and so uses up a click or change that was still waiting.
    _applicationChangeTracked = false;
    _buttonClickTracked = false;
    _lastApplicationStateTime = now;
    // Must follow the search for the button's badge above, which reads this list.
    _lastBadgeNotifications.clear();
    Send();
}

std::string UiChangeTracker::CurrentStateName()
{
    const Handle<StateController> state = CurrentState();
    return state ? state->TypeName() : std::string();
}

} // namespace Halberd
