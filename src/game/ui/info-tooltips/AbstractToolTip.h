#pragma once

#include "base/Namespaces.h"
#include "base/tasks/Task.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/kit/toolkit/tooltips/FloatingTextService.h"

namespace Engine {
class RectTransform;
class Template;
} // namespace Engine

namespace Halberd {

class AbstractToolTipWidget;
class PlayerSessionModel;
class StoreModel;

/// Where a tooltip's frame and content go on a screen, so that the content stays inside it.
struct ToolTipPlacement
{
    Vector2 framePosition;
    Vector2 contentOffset;
    Vector2 scale{1, 1};
};

/// One kind of tooltip: its panel, made once from the kind's template, and how it is placed next to the element that
/// the player keeps pressed. The frame stays at the element, pointing at it; only the content slides along the edge.
class AbstractToolTip : public Object
{
    DECLARE_TYPE(AbstractToolTip, Object);

public:
    using TooltipAnchors = FloatingTextService::TooltipAnchors;

    /// The least room between the content and an edge of the screen, and half the size of the frame's pointer.
    static constexpr float MARGIN = 8;
    static constexpr float ARROW_HALF_SIZE = 12;

    ~AbstractToolTip() override;

    virtual void Init() = 0;
    virtual void PrepareToShow(RectTransform& targetTransform, CanvasRenderMode renderMode);

    void Show();
    void Hide();

    static TooltipAnchors GetAnchorsInWorldSpace(const RectTransform& itemTargetTransform);

    /// `tip` is the middle of the element's top side, in the screen's local coordinates. A tip too near the top puts
    /// the tooltip below the element, mirrored.
    static ToolTipPlacement Place(Vector2 tip, Vector2 contentSize, Vector2 screenSize, float frameHeight);

    bool IsShown() const;

protected:
    /// Instantiates the template at `path`, hidden, and finds its widget, canvas and screen rectangle.
    AbstractToolTip();
    void InstantiateWidget(const char* path);

    Handle<Template> sourceToolTipWidget;
    Handle<AbstractToolTipWidget> toolTipWidget;
    Handle<Canvas> tooltipCanvas;
    CanvasRenderMode canvasRenderMode = CanvasRenderMode::SCREEN_SPACE_OVERLAY;
    Handle<RectTransform> screenSpaceTransform;
    Handle<RectTransform> targetTransform;
    Handle<PlayerSessionModel> playerSessionModel;
    Handle<StoreModel> storeModel;

private:
    Task<> ShowRoutine();
    Task<> HideRoutine();
    void PlaceNextToTarget();
    Vector2 TipPosition() const;

    Handle<SceneObject> _instance;
    Handle<Routine> _routine;
};

} // namespace Halberd
