#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/kit/motion/tweens/ColorTweens.h"
#include "game/kit/motion/tweens/PositionTweens.h"

namespace Halberd {

/// One straight piece of a UILineRenderer's line.
class UIRenderedLineWidget final : public UIComponent
{
    DECLARE_TYPE(UIRenderedLineWidget, UIComponent);

public:
    static void Describe(TypeBuilder<UIRenderedLineWidget>& type);

    void SetColor(Color color);

    Handle<Image> lineImage;
    Handle<Image> glowImage;
};

enum class PathType
{
    LINEAR,
    HORIZONTAL_FIRST,
    VERTICAL_FIRST,
};

/// Draws a line of horizontal and vertical pieces through points of the screen, with a flare along the first.
class UILineRenderer final : public Component
{
    DECLARE_TYPE(UILineRenderer, Component);

public:
    /// The middles of a rectangle's sides.
    static constexpr Vector2 BOTTOM{0.5f, 0};
    static constexpr Vector2 TOP{0.5f, 1};
    static constexpr Vector2 LEFT{0, 0.5f};
    static constexpr Vector2 RIGHT{1, 0.5f};

    static void Describe(TypeBuilder<UILineRenderer>& type);
    /// The screen point at a place of a rectangle, given as fractions of its size from its bottom left.
    static Vector2 BlocToPosition(const RectTransform& bloc, Vector2 anchor);

    void Clear() { _points.clear(); }
    void AddPoint(Vector2 position) { _points.push_back(position); }
    void AddPoint(const RectTransform& bloc, Vector2 anchor) { AddPoint(BlocToPosition(bloc, anchor)); }

    /// Needs two points at least.
    void Draw();

    // These replace the line and draw it.
    void Connect(Vector2 a, Vector2 b, PathType type);
    void Connect(Vector2 a, const RectTransform& rectB, Vector2 anchorB, PathType type);
    void Connect(const RectTransform& rectA, Vector2 anchorA, Vector2 b, PathType type);
    void Connect(const RectTransform& rectA, Vector2 anchorA, const RectTransform& rectB, Vector2 anchorB,
                 PathType type);

    /// Colours the pieces that there are, so connect first.
    void SetColor(Color color);

    /// Holds from the next Draw on.
    void SetThickness(int thickness) { _thickness = thickness; }
    void RestartMotionTweens();

private:
    void CreateSegment();
    void LaySegment(size_t index, int along);
    void HideSegments(size_t from);
    void AimFlare();
    /// Where a point of the screen falls in the line's own plane.
    Vector2 ToLocal(Vector2 point) const;
    /// Null for a canvas drawn over the screen.
    static const Camera* CanvasCamera(const SceneObject& object);

    int _thickness = 1;
    Ref<Template> _lineSceneObject;
    Handle<PositionMotionTween> _flareMotionTween;
    Handle<AlphaMotionTween> _alphaMotionTween;
    Handle<Image> _motionFlare;
    std::vector<Vector2> _points;
    std::vector<Handle<UIRenderedLineWidget>> _segments;
    Color _currentColor = Color::WHITE;
};

} // namespace Halberd
