/*
 * Creates a tooltip's panel, shows or hides it through a routine, and works out where it fits on
 * the screen. InstantiateWidget has to succeed before anything is shown, and PrepareToShow stores
 * the target and canvas mode that a later Show reads. The show routine activates the panel,
 * rebuilds its layout and only then places it, because the placement depends on the content's
 * size. Place itself is plain arithmetic on its arguments and touches no scene object.
 */
#include "game/ui/info-tooltips/AbstractToolTip.h"

#include "base/tasks/Routine.h"
#include "base/tasks/Waits.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/kit/toolkit/tooltips/ToolTipWidgets.h"

#include <algorithm>

namespace Halberd {

AbstractToolTip::AbstractToolTip()
{
    playerSessionModel = GetTesselModel<PlayerSessionModel>(nullptr);
    storeModel = GetTesselModel<StoreModel>(nullptr);
}

AbstractToolTip::~AbstractToolTip()
{
    // A waiting routine would otherwise resume on an object that is gone. The panel lives in the
    // persistent scene, so it is destroyed here and not left to a scene change.
    StopRoutine(_routine);
    if (_instance) {
        _instance->Destroy();
    }
}

void AbstractToolTip::InstantiateWidget(const char* path)
{
    sourceToolTipWidget = GameAccessor::Assets().Load<Template>(path);
    SceneObject& instance = Instantiate(*sourceToolTipWidget);
    instance.MoveToScene(Global<Scenes>().Persistent());
    // The instance is stored before the checks below, so a template that fails them still has its
    // copy destroyed along with this object.
    _instance = &instance;
    toolTipWidget = instance.GetComponentInChildren<AbstractToolTipWidget>(Inactive::INCLUDE);
    if (!toolTipWidget) {
        throw ArgumentError(fmt::format("The template '{}' has no tooltip widget", path));
    }
    tooltipCanvas = instance.GetComponentInChildren<Canvas>(Inactive::INCLUDE);
    // The first child of the canvas becomes the screen rectangle, so the canvas needs at least
    // one.
    if (!tooltipCanvas || tooltipCanvas->Owner().Children().empty()) {
        throw ArgumentError(fmt::format("The template '{}' has no screen under its canvas", path));
    }
    screenSpaceTransform = tooltipCanvas->Owner().Child(0).GetComponent<RectTransform>();
    toolTipWidget->Hide();
}

void AbstractToolTip::PrepareToShow(RectTransform& target, CanvasRenderMode renderMode)
{
    targetTransform = &target;
    canvasRenderMode = renderMode;
}

bool AbstractToolTip::IsShown() const
{
    // This reads the frame's own active flag, so a show still waiting for its frame does not count
    // yet.
    return toolTipWidget->tooltipTransform->Owner().IsActiveSelf();
}

/// A show or hide replaces the one still waiting for its frame, so that the last request is what stays on screen.
void AbstractToolTip::Show()
{
    StopRoutine(_routine);
    _routine = StartRoutine(*this, ShowRoutine());
}

void AbstractToolTip::Hide()
{
    StopRoutine(_routine);
    _routine = StartRoutine(*this, HideRoutine());
}

Task<> AbstractToolTip::ShowRoutine()
{
    if (canvasRenderMode == CanvasRenderMode::SCREEN_SPACE_CAMERA) {
        co_await NextFrame();
    }
    // The check comes after the wait, as the target may have gone during that frame.
    if (!targetTransform) {
        co_return;
    }
    toolTipWidget->Show();
    // Without the rebuild, the placement could use the size that the content had before its latest
    // change.
    Layout::RebuildNow(*toolTipWidget->contentRectTransform);
    PlaceNextToTarget();
}

Task<> AbstractToolTip::HideRoutine()
{
    if (canvasRenderMode == CanvasRenderMode::SCREEN_SPACE_CAMERA) {
        co_await NextFrame();
    }
    toolTipWidget->Hide();
}

AbstractToolTip::TooltipAnchors AbstractToolTip::GetAnchorsInWorldSpace(const RectTransform& itemTargetTransform)
{
    return FloatingTextService::GetAnchorsInWorldSpace(itemTargetTransform);
}

// Takes x = 0 as the left edge, y as growing upwards and the content as centred on the tip. On a
// 1000 x 600 screen, with content of 300 x 200, a frame height of 40 and a tip at (100, 500), the
// top needs 500 + 200 + 12 + 8 = 720, so the tooltip is mirrored and the tip drops to 480. On the
// left, 92 is less than 150, so the content moves by 150 - 100 + 8 = 58 and its edge lands at 8,
// the margin.
ToolTipPlacement AbstractToolTip::Place(Vector2 tip, Vector2 contentSize, Vector2 screenSize, float frameHeight)
{
    ToolTipPlacement placement;
    if (tip.y + contentSize.y + ARROW_HALF_SIZE + MARGIN > screenSize.y) {
        placement.scale = {1, -1};
        placement.contentOffset.y = contentSize.y;
        // The tip goes down by half the frame's height but never below one full height: with a
        // height of 40, a tip at 50 becomes 40, not 30.
        tip.y = std::max(tip.y - frameHeight / 2, frameHeight);
    }
    if (tip.x - MARGIN < contentSize.x / 2) {
        placement.contentOffset.x = contentSize.x / 2 - tip.x + MARGIN;
    }
    // The right edge wins on a screen too narrow for the content.
    if (tip.x + MARGIN > screenSize.x - contentSize.x / 2) {
        // With the same sizes, a tip at x = 900 gives 1000 - 150 - 900 - 8 = -58, which puts the
        // content's right edge at 992.
        placement.contentOffset.x = screenSize.x - contentSize.x / 2 - tip.x - MARGIN;
    }
    placement.framePosition = tip;
    return placement;
}

void AbstractToolTip::PlaceNextToTarget()
{
    RectTransform& frame = *toolTipWidget->tooltipTransform;
    RectTransform& content = *toolTipWidget->contentRectTransform;
    const ToolTipPlacement placement =
        Place(TipPosition(), content.Size(), screenSpaceTransform->Size(), frame.Size().y);
    const Vector3 scale(placement.scale.x, placement.scale.y, 1);
    // All four values are written on each show, so a mirrored or shifted placement does not carry
    // over to the next target.
    frame.SetAnchoredPosition(placement.framePosition);
    content.SetAnchoredPosition(placement.contentOffset);
    frame.Owner().transform.SetLocalScale(scale);
    content.Owner().transform.SetLocalScale(scale);
}

/// The middle of the target's top side on the tooltip's screen. A target on a canvas drawn by a camera is seen
/// through the main camera.
Vector2 AbstractToolTip::TipPosition() const
{
    const Vector3 top = GetAnchorsInWorldSpace(*targetTransform).top;
    Camera* camera = Camera::Main();
    if (canvasRenderMode == CanvasRenderMode::SCREEN_SPACE_CAMERA && camera) {
        // The camera answers in pixels, and dividing by the scale factor turns them into canvas
        // units: 960 pixels at a factor of 1.5 become 640. With no main camera, the transform
        // below is used instead.
        const Vector3 screenPoint = camera->WorldToScreenPoint(top);
        return Vector2(screenPoint.x, screenPoint.y) / tooltipCanvas->ScaleFactor();
    }
    const Vector3 local = screenSpaceTransform->Owner().transform.InverseTransformPoint(top);
    return {local.x, local.y};
}

} // namespace Halberd
