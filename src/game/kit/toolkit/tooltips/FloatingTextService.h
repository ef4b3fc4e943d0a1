#pragma once

#include "framework/game/Service.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/kit/toolkit/tooltips/InitFloatingTextServiceCommand.h"

namespace Engine {
class Canvas;
class RectTransform;
} // namespace Engine

namespace Tessel {
class Timer;
}

namespace Vantor {
class StateController;
}

namespace Halberd {

class FloatingTextWidget;
class PlayerSessionModel;
class UIModel;

/// Shows one short notice at a time, in a bubble over an element of a screen. A new notice takes the bubble over; a
/// change of state, a closed popup or the in-game loading screen hides it at once.
class FloatingTextService final : public Service
{
    DECLARE_TYPE(FloatingTextService, Service);

public:
    /// The least room between the bubble's body and an edge of the screen.
    static constexpr float MARGIN = 8;

    /// The world points at the middle of each side of a rectangle.
    struct TooltipAnchors
    {
        Vector3 top;
        Vector3 bottom;
        Vector3 left;
        Vector3 right;
    };

    FloatingTextService();

    static TooltipAnchors GetAnchorsInWorldSpace(const RectTransform& itemTargetTransform);

    /// How far the body must slide for its `contentWidth` to stay on a screen `screenWidth` wide, at `tipX`.
    static float ContentOffsetX(float tipX, float contentWidth, float screenWidth);

    void HideFloatingText();

private:
    void OnTesselReady();
    void OnReset() override;
    void Init(const InitFloatingTextServiceCommand& command);
    void DisplayFloatingText(const DisplayFloatingTextCommand& command);
    Task<> DisplayFloatingTextRoutine();
    Vector2 TipPosition(const RectTransform& target) const;

    void StartTimer();
    void ClearTimer();
    void HideFloatingTextWhen(bool textShouldBeHided);
    void HideFloatinText(StateController* fromState, StateController& toState);
    void FadeOutFloatingText(Tessel::Timer& timer);

    Handle<SceneObject> _bubble;
    Handle<FloatingTextWidget> _floatingTextWidget;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<UIModel> _uiModel;
    Handle<Canvas> _tooltipCanvas;
    Handle<RectTransform> _screenSpaceTransform;
    Ref<Tessel::Timer> _timer;
    Handle<SceneObject> _currentTargetTransform;
    float _customDuration = DisplayFloatingTextCommand::DEFAULT_PAUSE_DURATION;
    Handle<Routine> _routine;
};

} // namespace Halberd
