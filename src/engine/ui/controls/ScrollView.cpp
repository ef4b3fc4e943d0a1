#include "engine/ui/controls/ScrollView.h"

#include "engine/loop/Time.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

/// The share of its speed that coasting content has left after a second.
constexpr float SPEED_KEPT_PER_SECOND = 0.135f;
/// In canvas units a second.
constexpr float SLOWEST_SPEED = 1;
constexpr float SPRING_SECONDS = 0.1f;
/// How quickly the velocity follows the finger, per second.
constexpr float VELOCITY_RESPONSE = 20;
constexpr float STRETCH_STIFFNESS = 0.55f;
constexpr float UNITS_PER_NOTCH = 60;
/// A gap or an excess of less than this many canvas units is a rounding error.
constexpr float TOLERANCE = 0.01f;

/// How far content follows a finger that is `distance` past its end: ever less, and never a whole view.
float Stretch(float distance, float viewSize)
{
    const float pull = distance * STRETCH_STIFFNESS;
    return viewSize > 0 ? pull * viewSize / (std::abs(pull) + viewSize) : 0;
}

} // namespace

Vector2 ScrollView::Extents::Correction(Vector2 delta) const
{
    const Vector2 gapBefore = Math::Max(content.Min() + delta - view.Min(), {});
    const Vector2 gapAfter = Math::Max(view.Max() - content.Max() - delta, {});
    const Vector2 correction = gapAfter - gapBefore;
    const auto significant = [](float length) { return std::abs(length) > TOLERANCE ? length : 0; };
    return {significant(correction.x), significant(correction.y)};
}

Vector2 ScrollView::Extents::NormalizedPosition() const
{
    Vector2 position(0, 1);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Hidden()[axis];
        const float before = view.Min()[axis] - content.Min()[axis];
        if (hidden <= TOLERANCE) {
            continue;
        }
        // The ends are exact, so that callers can test for them.
        const bool isAtAnEnd = std::abs(before) <= TOLERANCE || std::abs(before - hidden) <= TOLERANCE;
        position[axis] = isAtAnEnd ? std::round(before / hidden) : before / hidden;
    }
    return position;
}

void ScrollView::Describe(TypeBuilder<ScrollView>& type)
{
    type.Field("content", &ScrollView::content).Required();
    type.Field("viewport", &ScrollView::viewport);
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.Field("movement", &ScrollView::movement);
    type.Field("inertia", &ScrollView::hasInertia);
    type.Field("horizontalScrollbar", &ScrollView::horizontalScrollbar);
    type.Field("verticalScrollbar", &ScrollView::verticalScrollbar);
    UIEvent<Vector2>::DescribeAs(type, "valueChanged", &ScrollView::valueChanged);
}

Vector2 ScrollView::NormalizedPosition() const
{
    Layout::Flush();
    return Measure().NormalizedPosition();
}

bool ScrollView::IsAtEnd(Axis axis) const
{
    Layout::Flush();
    const Extents extents = Measure();
    const float beyond = axis == Axis::HORIZONTAL ? extents.content.Max().x - extents.view.Max().x
                                                  : extents.view.Min().y - extents.content.Min().y;
    return beyond <= TOLERANCE;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position)
{
    Layout::Flush();
    const Extents extents = Measure();
    const float delta = Along(axis, extents.view.Min() - extents.Hidden() * position - extents.content.Min());
    if (std::isfinite(delta) && std::abs(delta) > TOLERANCE) {
        content->SetAnchoredPosition(content->AnchoredPosition() + With({}, axis, delta));
        velocity = With(velocity, axis, 0);
    }
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    const std::optional<Vector2> point = Viewport().ScreenToLocal(event.position, event.pressHit.camera.Get());
    if (point && IsActiveAndEnabled()) {
        _drag = {*point, content->AnchoredPosition()};
    }
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    const std::optional<Vector2> point = Viewport().ScreenToLocal(event.position, event.pressHit.camera.Get());
    if (!_drag || !point) {
        return;
    }
    const Extents extents = Measure();
    const Vector2 wanted = _drag->contentStart + *point - _drag->pointerStart - content->AnchoredPosition();
    const Vector2 correction = extents.Correction(wanted);
    const Vector2 stretch(Stretch(-correction.x, extents.view.width), Stretch(-correction.y, extents.view.height));
    MoveContentBy(wanted + correction + (movement == ScrollMovement::ELASTIC ? stretch : Vector2()));
}

void ScrollView::OnScroll(const PointerEvent& event)
{
    // The common wheel has one axis, and serves whichever way the view moves.
    const Vector2 notches = vertical ? -event.scrollDelta : Vector2(event.scrollDelta.y - event.scrollDelta.x, 0);
    const Vector2 wanted = notches * UNITS_PER_NOTCH;
    StopMovement();
    MoveContentBy(wanted + Measure().Correction(wanted));
}

void ScrollView::OnCreate()
{
    if (horizontalScrollbar) {
        horizontalScrollbar->moved.Add({this, &ScrollView::SetHorizontalNormalizedPosition});
    }
    if (verticalScrollbar) {
        verticalScrollbar->moved.Add({this, &ScrollView::SetVerticalNormalizedPosition});
    }
}

void ScrollView::OnDisable()
{
    _drag.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate()
{
    if (!content) {
        return;
    }
    Layout::Flush();
    KeepPlaceThroughResize();
    const float seconds = std::min(Time::UnscaledDelta(), Time::MAX_DELTA);
    if (!_drag) {
        Coast(seconds);
    } else if (hasInertia && seconds > 0) {
        const Vector2 current = (content->AnchoredPosition() - _lastPosition) / seconds;
        velocity = Math::Lerp(velocity, current, seconds * VELOCITY_RESPONSE);
    }
    _lastPosition = content->AnchoredPosition();

    const Extents extents = Measure();
    _reportedAnchor = content->AnchoredPosition();
    if (std::exchange(_reported, extents) != extents) {
        ShowBar(horizontalScrollbar, Axis::HORIZONTAL, extents);
        ShowBar(verticalScrollbar, Axis::VERTICAL, extents);
        valueChanged.Raise(extents.NormalizedPosition());
    }
}

/// A viewport that changes size, as it does with the screen's shape, leaves the content at the normalized position
/// that it last reported, rather than at its offset from its anchors: content anchored at the middle would otherwise
/// slide the start of a list out of sight. Content that anything else moved in the meantime stays where it was put.
void ScrollView::KeepPlaceThroughResize()
{
    if (_drag || !_reportedAnchor || content->AnchoredPosition() != *_reportedAnchor ||
        Measure().view.Size() == _reported.view.Size()) {
        return;
    }
    const Vector2 place = _reported.NormalizedPosition();
    if (horizontal) {
        SetNormalizedPosition(Axis::HORIZONTAL, place.x);
    }
    if (vertical) {
        SetNormalizedPosition(Axis::VERTICAL, place.y);
    }
}

/// Goes by local places, which stay exact while the whole view moves, turns or is scaled to nothing.
ScrollView::Extents ScrollView::Measure() const
{
    const RectTransform& window = Viewport();
    Vector2 min = content->LocalRect().Min();
    Vector2 max = content->LocalRect().Max();
    for (const SceneObject* level = &content->Owner(); level && level != &window.Owner(); level = level->Parent()) {
        const Vector2 scale = level->transform.LocalScale();
        const Vector2 position = level->transform.LocalPosition();
        min = min * scale + position;
        max = max * scale + position;
    }
    const Vector2 shortfall = Math::Max(window.Size() - (max - min), {});
    const Vector2 pivot = content->Pivot();
    return {window.LocalRect(), Rect::FromMinMax(min - shortfall * pivot, max + shortfall * (1.0f - pivot))};
}

void ScrollView::MoveContentBy(Vector2 delta)
{
    const Vector2 allowed(horizontal ? delta.x : 0, vertical ? delta.y : 0);
    if (allowed != Vector2()) {
        content->SetAnchoredPosition(content->AnchoredPosition() + allowed);
    }
}

void ScrollView::Coast(float seconds)
{
    const Extents extents = Measure();
    const Vector2 correction = extents.Correction();
    const bool isElastic = movement == ScrollMovement::ELASTIC;
    Vector2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = velocity[axis];
        if (isElastic && correction[axis] != 0) {
            delta[axis] = Math::SmoothDamp(0, correction[axis], speed, SPRING_SECONDS, seconds);
            continue;
        }
        speed *= hasInertia ? std::pow(SPEED_KEPT_PER_SECOND, seconds) : 0;
        speed = std::abs(speed) < SLOWEST_SPEED ? 0 : speed;
        delta[axis] = speed * seconds;
    }
    MoveContentBy(isElastic ? delta : delta + extents.Correction(delta));
}

void ScrollView::ShowBar(const Handle<Scrollbar>& bar, Axis axis, const Extents& extents) const
{
    if (!bar) {
        return;
    }
    const bool isNeeded = Along(axis, extents.Hidden()) > TOLERANCE;
    bar->Owner().SetActive(isNeeded);
    if (isNeeded) {
        const float inView = Along(axis, extents.view.Size()) - std::abs(Along(axis, extents.Correction()));
        bar->Show(Along(axis, extents.NormalizedPosition()), inView / Along(axis, extents.content.Size()));
    }
}

} // namespace Engine
