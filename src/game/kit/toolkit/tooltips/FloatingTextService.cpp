/*
 * Shows one text bubble at a time above a target on screen, then fades it out after the duration
 * asked for. Init must have made the bubble before a display command can work. The command parks
 * the bubble out of sight and starts a routine, which places it a frame later and plays it in; the
 * end of that animation starts the timer, and the timer's end plays it out. A closed popup, a
 * loading display or a change of state hides it at once instead. These paths share one widget, one
 * target and one timer, so a new command replaces the last.
 */
#include "game/kit/toolkit/tooltips/FloatingTextService.h"

#include "base/tasks/Routine.h"
#include "base/tasks/Waits.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "framework/tessel/AbstractContext.h"
#include "framework/tessel/Timer.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/helpers/paths/ConfigHelper.h"
#include "game/kit/toolkit/tooltips/FloatingTextWidget.h"

#include <limits>

namespace Halberd {
namespace {

/// Where the bubble waits, unseen, until its target has been laid out.
constexpr float OUT_OF_SCREEN = std::numeric_limits<float>::lowest();

Vector3 WorldPointOf(const RectTransform& transform, Vector2 local)
{
    return transform.Owner().transform.TransformPoint(Vector3(local.x, local.y, 0));
}

} // namespace

FloatingTextService::FloatingTextService()
{
    BindCommand(&FloatingTextService::Init);
    BindCommand(&FloatingTextService::DisplayFloatingText);
    // The session models are fetched in OnTesselReady, not here, because they are asked for only
    // once that signal says they can be had.
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &FloatingTextService::OnTesselReady});
}

FloatingTextService::TooltipAnchors
FloatingTextService::GetAnchorsInWorldSpace(const RectTransform& itemTargetTransform)
{
    const Rect& rect = itemTargetTransform.LocalRect();
    // The rectangle is relative to the pivot, so the sides are measured from its centre, not from
    // the origin. With the pivot in the lower left corner, a 100 by 40 target has its centre at
    // (50, 20) and its top at (50, 40).
    const Vector2 centre = rect.Center();
    const Vector2 halfHeight(0, rect.height / 2);
    const Vector2 halfWidth(rect.width / 2, 0);
    return {
        .top = WorldPointOf(itemTargetTransform, centre + halfHeight),
        .bottom = WorldPointOf(itemTargetTransform, centre - halfHeight),
        .left = WorldPointOf(itemTargetTransform, centre - halfWidth),
        .right = WorldPointOf(itemTargetTransform, centre + halfWidth),
    };
}

/// The right edge wins over the left one on a screen too narrow for the body. Each edge asks for a slide as soon as
/// the body comes within the margin of it, so that a body only just past the right edge is never left cut.
float FloatingTextService::ContentOffsetX(float tipX, float contentWidth, float screenWidth)
{
    float offset = 0;
    // Supposing a MARGIN of 10, a body 200 wide and a tip at 50: 40 is less than 100, so the body
    // slides by 60. Its centre comes to 110 and its left edge to 10, just the margin.
    if (tipX - MARGIN < contentWidth / 2) {
        offset = MARGIN + contentWidth / 2 - tipX;
    }
    // On a screen 1000 wide with the same body, a tip at 950 gives 960 against 900, so the slide
    // is -60 and the right edge lands at 990. Being tested second, this replaces any slide set
    // above.
    if (tipX + MARGIN > screenWidth - contentWidth / 2) {
        offset = screenWidth - contentWidth / 2 - tipX - MARGIN;
    }
    return offset;
}

void FloatingTextService::OnTesselReady()
{
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _uiModel = GetTesselModel<UIModel>(this);
    _playerSessionModel->onPopupClosed.Bind({this, &Self::HideFloatingText});
    _uiModel->inGameLoadingDisplayChanged.Bind({this, &Self::HideFloatingTextWhen});
}

void FloatingTextService::OnReset()
{
    // The timer and the routine are stopped before the bubble goes, as both lead back to the
    // widget.
    ClearTimer();
    StopRoutine(_routine);
    StateMachine().onStateChanged.RemoveAll(this);
    // The next run makes a bubble of its own.
    if (_bubble) {
        _bubble->Destroy();
    }
    // Cleared so that a display command before the next Init is refused with a log entry, and a
    // late call to hide does nothing.
    _floatingTextWidget = nullptr;
    _currentTargetTransform = nullptr;
}

void FloatingTextService::Init(const InitFloatingTextServiceCommand&)
{
    if (_bubble) {
        _bubble->Destroy();
    }
    SceneObject& bubble = Instantiate(*Assets().Load<Template>(ConfigHelper::FLOATING_TEXT_PATH));
    // Kept in the persistent scene, so that the bubble doesn't depend on the scene that was
    // current when it was made.
    bubble.MoveToScene(Global<Scenes>().Persistent());
    _bubble = &bubble;
    _floatingTextWidget = bubble.GetComponentInChildren<FloatingTextWidget>(Inactive::INCLUDE);
    if (!_floatingTextWidget) {
        LiveLogger::LogError(
            fmt::format("The template '{}' has no floating-text widget", ConfigHelper::FLOATING_TEXT_PATH));
        // The widget stays null here, so later display commands log an error and stop.
        return;
    }
    _floatingTextWidget->Init();

    _tooltipCanvas = bubble.GetComponentInChildren<Canvas>(Inactive::INCLUDE);
    // Child(0) is read only if the canvas has a child. Without that screen area the routine has
    // nothing to measure against and shows no bubble.
    const bool hasScreen = _tooltipCanvas && !_tooltipCanvas->Owner().Children().empty();
    _screenSpaceTransform = hasScreen ? _tooltipCanvas->Owner().Child(0).GetComponent<RectTransform>() : nullptr;
    _floatingTextWidget->Hide();

    // Counting starts when the bubble has finished coming in, so the duration leaves out the
    // animation.
    _floatingTextWidget->easeInComplete.Bind({this, &Self::StartTimer});
    // Removing first lets Init run repeatedly with a single handler left on the signal.
    StateMachine().onStateChanged.RemoveAll(this);
    StateMachine().onStateChanged.Add({this, &Self::HideFloatinText});
}

void FloatingTextService::DisplayFloatingText(const DisplayFloatingTextCommand& command)
{
    if (!_floatingTextWidget) {
        LiveLogger::LogError("FloatingTextService wasn't initialized.");
        return;
    }
    // Only a target that exists is checked. A null one passes, and the routine then ends without
    // showing anything.
    if (command.transform && !command.transform->GetComponent<RectTransform>()) {
        throw ArgumentError(command.transform->Name() + " is no element of a screen");
    }
    _customDuration = command.duration;
    _currentTargetTransform = command.transform;
    _floatingTextWidget->rectTransform->SetAnchoredPosition({OUT_OF_SCREEN, OUT_OF_SCREEN});
    _floatingTextWidget->SetText(command.text);
    // Stops a routine still waiting for its frame, so that of two commands in quick succession
    // only the later one shows the bubble.
    StopRoutine(_routine);
    _routine = StartRoutine(*this, DisplayFloatingTextRoutine());
}

Task<> FloatingTextService::DisplayFloatingTextRoutine()
{
    co_await NextFrame();
    // Checked after the wait, not before, because the target or the bubble may have gone during
    // that frame.
    if (!_currentTargetTransform || !_floatingTextWidget || !_screenSpaceTransform) {
        co_return;
    }
    _floatingTextWidget->Show();
    const Vector2 tip = TipPosition(RectTransform::Of(*_currentTargetTransform));
    const float contentWidth = _floatingTextWidget->contentRectTransform->Size().x;
    const float screenWidth = _screenSpaceTransform->Size().x;

    _floatingTextWidget->rectTransform->SetAnchoredPosition(tip);
    // The bubble itself stays on the tip and only its body slides, so the bubble keeps pointing at
    // the target near an edge of the screen.
    _floatingTextWidget->contentRectTransform->SetAnchoredPosition(
        {ContentOffsetX(tip.x, contentWidth, screenWidth), 0});
    _floatingTextWidget->PlayInAnimation();
    if (_timer) {
        _timer->Reset(true);
    }
}

/// The middle of the target's top side, in the bubble's screen area. A target on a canvas drawn by a camera is seen
/// through that camera.
Vector2 FloatingTextService::TipPosition(const RectTransform& target) const
{
    const Vector3 top = GetAnchorsInWorldSpace(target).top;
    Canvas* targetCanvas = target.Owner().GetComponentInParent<Canvas>();
    Camera* camera = targetCanvas ? targetCanvas->Root().EventCamera() : nullptr;
    if (camera && targetCanvas->Root().renderMode == CanvasRenderMode::SCREEN_SPACE_CAMERA) {
        const Vector3 screenPoint = camera->WorldToScreenPoint(top);
        // The camera answers in pixels, while the anchored position is in canvas units: at a scale
        // factor of 1.5, pixel 1500 becomes 1000.
        return Vector2(screenPoint.x, screenPoint.y) / _tooltipCanvas->ScaleFactor();
    }
    // Without such a camera the world point is taken straight into the local space of the screen
    // area.
    const Vector3 local = _screenSpaceTransform->Owner().transform.InverseTransformPoint(top);
    return {local.x, local.y};
}

void FloatingTextService::StartTimer()
{
    // Detaches the timer of an earlier bubble, which could otherwise fade this one out too soon.
    ClearTimer();
    // A restart has taken the context, which keeps the timers, before the bubble has finished coming in.
    if (!Tessel::AbstractContextAccessor::Context()) {
        HideFloatingText();
        return;
    }
    _timer = New<Tessel::Timer>(_customDuration, false);
    _timer->stopped.Bind({this, &Self::FadeOutFloatingText});
    _timer->Start();
}

/// The timer itself is kept; it only stops meaning anything.
void FloatingTextService::ClearTimer()
{
    if (_timer) {
        // Unbound before the disposal, so that nothing raised by it can start the fade.
        _timer->stopped.UnbindAll(this);
        _timer->Dispose();
    }
}

void FloatingTextService::HideFloatingText()
{
    ClearTimer();
    if (_floatingTextWidget) {
        _floatingTextWidget->Hide();
    }
}

void FloatingTextService::HideFloatingTextWhen(bool textShouldBeHided)
{
    if (textShouldBeHided) {
        HideFloatingText();
    }
}

// Takes the signal's arguments only to fit its signature: whichever states are involved, the
// bubble goes.
void FloatingTextService::HideFloatinText(StateController*, StateController&)
{
    HideFloatingText();
}

void FloatingTextService::FadeOutFloatingText(Tessel::Timer&)
{
    // OnReset clears the widget, so a fade that comes after it finds nothing to play.
    if (_floatingTextWidget) {
        _floatingTextWidget->PlayOutAnimation();
    }
}

} // namespace Halberd
