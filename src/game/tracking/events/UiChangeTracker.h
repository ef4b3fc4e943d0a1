#pragma once

#include "game/data/ui/ButtonStateEnum.h"
#include "game/tracking/Tracker.h"

namespace Engine {
class SceneObject;
}

namespace Halberd {

class AbstractButton;
class BadgeNotificationModel;
class ButtonsModel;

/// Reports how the player moves through the screens: each state change paired with the click that led to it, and
/// each popup shown and hidden.
class UiChangeTracker final : public AttributedTracker
{
    DECLARE_TYPE(UiChangeTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "UI_SCENE";

    UiChangeTracker();

    std::string Name() const override { return EVENT_NAME; }
    void OnPopupChanged(IPopup& popup) override;
    void OnStateChanged(StateController* oldState, StateController& newState) override;
    void Dispose() override;

private:
    void OnButtonClicked(AbstractButton& button);
    void OnPopupHideStarted(IPopup& popup);
    void OnBadgeNotificationTransformUpdated(SceneObject* element, bool isActive);

    /// Starts the next pairing of a click with a state change.
    void Report(const std::string& previous, const std::string& current);

    static std::string CurrentStateName();

    Handle<ButtonsModel> _buttonsModel;
    Handle<BadgeNotificationModel> _badgeNotificationModel;

    std::string _lastStateStr;
    std::string _currentStateStr;
    Handle<AbstractButton> _lastButtonClicked;
    ButtonStateEnum _lastButtonStateClicked = ButtonStateEnum::NORMAL;
    bool _buttonClickTracked = false;
    bool _applicationChangeTracked = false;

    /// Game time in seconds.
    double _lastApplicationStateTime;

    /// With repeats: one for each time a badge was shown and not yet hidden.
    std::vector<Handle<SceneObject>> _lastBadgeNotifications;
};

} // namespace Halberd
