/*
 * Turns a list of screen points into stretched images, one for each pair of neighbouring points.
 * Connect fills the list, with a corner where the path type asks for one, and calls Draw, which
 * reuses, creates or hides pieces and then aims the flare. Points stay in screen coordinates until
 * LaySegment converts them. Piece i joins points i and i + 1, and spare pieces are hidden, not
 * destroyed.
 */
#include "game/kit/decoration/graphics/UILineRenderer.h"

#include "base/containers/Lists.h"
#include "base/types/MathCodecs.h"
#include "base/types/Type.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/Canvas.h"

namespace Halberd {
namespace {

constexpr float ALIGNMENT_TRESHOLD = 0.5f;
// Indices into a Vector2, so that LaySegment serves both directions with the same code.
constexpr int X = 0;
constexpr int Y = 1;

} // namespace

void UIRenderedLineWidget::Describe(TypeBuilder<UIRenderedLineWidget>& type)
{
    type.Field("lineImage", &Self::lineImage).Required();
    type.Field("glowImage", &Self::glowImage).Required();
}

void UIRenderedLineWidget::SetColor(Color color)
{
    lineImage->SetColor(color);
    glowImage->SetColor(color);
}

void UILineRenderer::Describe(TypeBuilder<UILineRenderer>& type)
{
    type.Field("thickness", &Self::_thickness);
    type.Field("lineSceneObject", &Self::_lineSceneObject).Required();
    type.Field("flareMotionTween", &Self::_flareMotionTween);
    type.Field("alphaMotionTween", &Self::_alphaMotionTween);
    type.Field("motionFlare", &Self::_motionFlare);
    type.Field("points", &Self::_points);
}

const Camera* UILineRenderer::CanvasCamera(const SceneObject& object)
{
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    return canvas ? canvas->EventCamera() : nullptr;
}

Vector2 UILineRenderer::BlocToPosition(const RectTransform& bloc, Vector2 anchor)
{
    const Rect& rect = bloc.LocalRect();
    // With min (-50, -20), size (100, 40) and anchor TOP the local point is (0, 20). Without a
    // camera the world position itself counts as the screen point.
    const Vector3 world = bloc.GetTransform().TransformPoint({rect.Min() + anchor * rect.Size(), 0});
    const Camera* camera = CanvasCamera(bloc.Owner());
    return camera ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world);
}

Vector2 UILineRenderer::ToLocal(Vector2 point) const
{
    // Where the conversion gives no result, the point is taken as a world position instead.
    const RectTransform& own = RectTransform::Of(Owner());
    return own.ScreenToLocal(point, CanvasCamera(Owner()))
        .value_or(Vector2(GetTransform().InverseTransformPoint({point, 0})));
}

void UILineRenderer::Connect(Vector2 a, Vector2 b, PathType type)
{
    Clear();
    AddPoint(a);
    // From (0, 0) to (10, 5), horizontal first puts the corner at (10, 0) and vertical first at
    // (0, 5); LINEAR adds none.
    if (type == PathType::HORIZONTAL_FIRST) {
        AddPoint({b.x, a.y});
    } else if (type == PathType::VERTICAL_FIRST) {
        AddPoint({a.x, b.y});
    }
    AddPoint(b);
    Draw();
}

void UILineRenderer::Connect(Vector2 a, const RectTransform& rectB, Vector2 anchorB, PathType type)
{
    Connect(a, BlocToPosition(rectB, anchorB), type);
}

void UILineRenderer::Connect(const RectTransform& rectA, Vector2 anchorA, Vector2 b, PathType type)
{
    Connect(BlocToPosition(rectA, anchorA), b, type);
}

void UILineRenderer::Connect(const RectTransform& rectA, Vector2 anchorA, const RectTransform& rectB, Vector2 anchorB,
                             PathType type)
{
    Connect(BlocToPosition(rectA, anchorA), BlocToPosition(rectB, anchorB), type);
}

void UILineRenderer::Draw()
{
    if (_points.size() < 2) {
        throw InvalidOperationError("A line needs two points");
    }
    for (size_t index = 0; index + 1 < _points.size(); ++index) {
        if (index == _segments.size()) {
            CreateSegment();
        }
        SceneObject& segment = _segments[index]->Owner();
        segment.SetActive(true);
        const Vector2 way = _points[index + 1] - _points[index];
        // Measured between the points as given, before ToLocal: a rise of 0.3 still counts as
        // horizontal.
        if (std::abs(way.y) < ALIGNMENT_TRESHOLD) {
            LaySegment(index, X);
        } else if (std::abs(way.x) < ALIGNMENT_TRESHOLD) {
            LaySegment(index, Y);
        }
        segment.transform.SetLocalPosition({Vector2(segment.transform.LocalPosition()), 0});
    }
    // Three points use pieces 0 and 1, so those left from a longer line are hidden from 2 on.
    HideSegments(_points.size() - 1);
    if (_flareMotionTween) {
        AimFlare();
    }
}

/// Each piece covers the square of the corner at its end, and leaves that at its start to the piece before.
void UILineRenderer::LaySegment(size_t index, int along)
{
    // The pieces are laid in the line's own plane, which a canvas drawn by a camera need not show straight on.
    const Vector2 from = ToLocal(_points[index]);
    const Vector2 to = ToLocal(_points[index + 1]);
    const bool isFirst = index == 0;
    const bool isLast = index + 2 == _points.size();
    const bool isForward = from[along] < to[along];
    const auto thickness = static_cast<float>(_thickness);
    RectTransform& rect = _segments[index]->GetRectTransform();

    Vector2 pivot(0.5f);
    // The pivot sits at the end where the piece starts, so the size set below stretches it towards
    // `to`.
    pivot[along] = isForward ? 0 : 1;
    rect.SetPivot(pivot);

    const float halfCorner = thickness / 2;
    Vector2 start = to;
    start[along] = from[along] + (isForward ? halfCorner : -halfCorner);
    rect.GetTransform().SetLocalPosition({isFirst ? from : start, 0});

    Vector2 size(thickness);
    size[along] = std::abs(to[along] - from[along]);
    // At thickness 4, the line (0, 0), (10, 0), (10, 10) gets a first piece 10 + 2 = 12 long,
    // which covers the corner, and a second that starts at y = 2 and is 10 - 2 = 8 long.
    size[along] += (isLast ? 0 : halfCorner) - (isFirst ? 0 : halfCorner);
    rect.SetSizeDelta(size);
}

void UILineRenderer::CreateSegment()
{
    auto& segment = Instantiate(*_lineSceneObject, &Owner()).RequireComponent<UIRenderedLineWidget>();
    // With both anchors on one point, the size delta is the piece's whole size.
    segment.GetRectTransform().SetAnchors({}, {});
    segment.GetTransform().SetLocalRotation(Math::IDENTITY);
    segment.GetTransform().SetLocalScale({1, 1, 0});
    segment.SetColor(_currentColor);
    _segments.emplace_back(&segment);
}

void UILineRenderer::HideSegments(size_t from)
{
    for (size_t index = from; index < _segments.size(); ++index) {
        _segments[index]->Owner().SetActive(false);
    }
}

void UILineRenderer::AimFlare()
{
    // Draw has made sure of two points. Where they coincide the flare is hidden; otherwise it runs
    // from the second back to the first.
    const bool hasWay = _points[0] != _points[1];
    _flareMotionTween->Owner().SetActive(hasWay);
    if (hasWay) {
        _flareMotionTween->from = {_points[1], 0};
        _flareMotionTween->to = {_points[0], 0};
    }
}

void UILineRenderer::SetColor(Color color)
{
    for (const Handle<UIRenderedLineWidget>& segment : _segments) {
        segment->SetColor(color);
    }
    if (_motionFlare) {
        _motionFlare->SetColor(color);
    }
}

void UILineRenderer::RestartMotionTweens()
{
    // Neither restarts unless both are set, so the two tweens start together.
    if (_flareMotionTween && _alphaMotionTween) {
        _flareMotionTween->ResetClip(true);
        _flareMotionTween->PlayForward();
        _alphaMotionTween->ResetClip(true);
        _alphaMotionTween->PlayForward();
    }
}

} // namespace Halberd
