/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a rectangle,
 * all in Resolve. The setters store their input and go through Reposition, which tells layout and
 * resolves at once. A rectangle that changed resolves its children in turn, so a change has run
 * down the tree before the setter returns. When something else moves the object, OnMoved goes the
 * other way and derives the anchored position from where the object now is.
 */
#include "engine/ui/canvas/RectTransform.h"

#include "base/math/Plane.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <bit>

namespace Engine {
namespace {

/// The two anchors along one axis.
struct Span
{
    float min;
    float max;
};

constexpr Span LOW = {0, 0};
constexpr Span MIDDLE = {0.5f, 0.5f};
constexpr Span HIGH = {1, 1};
constexpr Span WHOLE = {0, 1};

// The first span runs along x and the second along y, where HIGH is the top.
std::pair<Span, Span> SpansOf(Anchor anchor)
{
    // clang-format off
    switch (anchor) {
    case Anchor::TOP_LEFT:     return {LOW, HIGH};
    case Anchor::TOP:          return {MIDDLE, HIGH};
    case Anchor::TOP_RIGHT:    return {HIGH, HIGH};
    case Anchor::LEFT:         return {LOW, MIDDLE};
    case Anchor::CENTER:       return {MIDDLE, MIDDLE};
    case Anchor::RIGHT:        return {HIGH, MIDDLE};
    case Anchor::BOTTOM_LEFT:  return {LOW, LOW};
    case Anchor::BOTTOM:       return {MIDDLE, LOW};
    case Anchor::BOTTOM_RIGHT: return {HIGH, LOW};
    case Anchor::FILL_TOP:     return {WHOLE, HIGH};
    case Anchor::FILL_ROW:     return {WHOLE, MIDDLE};
    case Anchor::FILL_BOTTOM:  return {WHOLE, LOW};
    case Anchor::FILL_LEFT:    return {LOW, WHOLE};
    case Anchor::FILL_COLUMN:  return {MIDDLE, WHOLE};
    case Anchor::FILL_RIGHT:   return {HIGH, WHOLE};
    case Anchor::FILL:         break;
    }
    // clang-format on
    return {WHOLE, WHOLE};
}

bool IsSame(Vector2 a, Vector2 b)
{
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y);
}

/// What places a child anchored at the top left corner: where the corner is, and what the parent's size adds to the
/// child's, to the bit.
bool KeepsTopLeftCorner(const Rect& before, const Rect& after)
{
    constexpr Vector2 TOP_LEFT(0, 1);
    // With the pivot at the top, a height that grows from 100 to 150 moves the lower edge from
    // -100 to -150 and leaves the corner at 0. With the pivot in the middle the corner would go
    // from 50 to 75. The size times zero is not the same for every size: a negative one gives -0
    // and an infinite one NaN, which the bits tell apart.
    return IsSame(before.Min() + before.Size() * TOP_LEFT, after.Min() + after.Size() * TOP_LEFT) &&
           IsSame(before.Size() * Vector2(0), after.Size() * Vector2(0));
}

Rect BoundsOf(const std::array<Vector3, 4>& corners, FunctionRef<Vector3(Vector3)> convert)
{
    // The bounds start inside out, so that the first corner sets both.
    Vector2 min(Math::INFINITE);
    Vector2 max(-Math::INFINITE);
    for (const Vector3& corner : corners) {
        const Vector2 point = convert(corner);
        min = Math::Min(min, point);
        max = Math::Max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

} // namespace

void RectTransform::Describe(TypeBuilder<RectTransform>& type)
{
    type.Setter("anchor", &RectTransform::SetAnchor);
    type.Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    type.Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    type.Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    type.Property("size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    type.Setter("width", &RectTransform::SetWidthDelta);
    type.Setter("height", &RectTransform::SetHeightDelta);
    type.Setter("margin", &RectTransform::SetMargin);
    type.Property("position", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

RectTransform& RectTransform::Of(SceneObject& object)
{
    if (RectTransform* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    RectTransform& added = object.AddComponent<RectTransform>();
    // With the pivot in the middle, the old and the new anchors have the same anchor point, the
    // parent's centre, so this changes the size but not the position.
    added.SetAnchors(Vector2(0), Vector2(1));
    return added;
}

RectTransform* RectTransform::Parent() const
{
    const SceneObject* parent = Owner().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    _anchorMin = min;
    _anchorMax = max;
    Reposition();
}

void RectTransform::SetPivot(Vector2 pivot)
{
    _pivot = pivot;
    Reposition();
}

void RectTransform::SetAnchor(Anchor anchor)
{
    const auto [x, y] = SpansOf(anchor);
    _anchorMin = {x.min, y.min};
    _anchorMax = {x.max, y.max};
    _pivot = (_anchorMin + _anchorMax) / 2.0f;
    // This is 1 along an axis whose anchors coincide and 0 along a stretched one. FILL_TOP gives
    // (0, 1): the x size delta and position are cleared, while the height and the y position stay.
    const Vector2 isPinned = Vector2(1) - (_anchorMax - _anchorMin);
    _sizeDelta *= isPinned;
    _anchoredPosition *= isPinned;
    Reposition();
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    _anchoredPosition = position;
    Reposition();
}

void RectTransform::SetAnchoredPosition3D(Vector3 position)
{
    // Only z changes here. As x and y are still those of _placedAt, OnMoved does not take this for
    // a move from outside, and Resolve then keeps the new z.
    GetTransform().SetLocalPosition({_placedAt, position.z});
    SetAnchoredPosition(position);
}

void RectTransform::SetSizeDelta(Vector2 delta)
{
    _sizeDelta = delta;
    Reposition();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max)
{
    _sizeDelta = max - min;
    // The reverse of OffsetMin: offsets of 10 and -30 with a pivot of 0.5 give a size delta of -40
    // and a position of -10.
    _anchoredPosition = min + _sizeDelta * _pivot;
    Reposition();
}

void RectTransform::SetMargin(Insets margin)
{
    const Vector2 low(margin.left, margin.bottom);
    const Vector2 high(margin.right, margin.top);
    for (int axis = 0; axis < 2; ++axis) {
        if (_anchorMin[axis] != _anchorMax[axis]) {
            _sizeDelta[axis] = -low[axis] - high[axis];
        }
        // Stretched in a parent 200 wide, with left 10, right 30 and a pivot of 0.5, the width is
        // 160 and the position -10, which leaves 10 and 30 free. A pinned axis keeps its size and
        // the pivot picks the side: 0 gives the low margin, 1 the negated high one.
        _anchoredPosition[axis] = Math::LerpUnclamped(low[axis], -high[axis], _pivot[axis]);
    }
    Reposition();
}

void RectTransform::SetSize(Axis axis, float size)
{
    // Resolve adds the anchor span back. For a size of 150 between anchors 200 apart, the size
    // delta is -50.
    const float anchorSpan = Along(axis, ParentRect().Size() * (_anchorMax - _anchorMin));
    SetSizeDelta(With(_sizeDelta, axis, size - anchorSpan));
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    const Transform& transform = GetTransform();
    return {
        transform.TransformPoint({_rect.x, _rect.y, 0}),
        transform.TransformPoint({_rect.x, _rect.YMax(), 0}),
        transform.TransformPoint({_rect.XMax(), _rect.YMax(), 0}),
        transform.TransformPoint({_rect.XMax(), _rect.y, 0}),
    };
}

Rect RectTransform::BoundsIn(const Transform& other) const
{
    return BoundsOf(WorldCorners(), [&](Vector3 corner) { return other.InverseTransformPoint(corner); });
}

Rect RectTransform::ScreenBounds(const Camera* camera) const
{
    return BoundsOf(WorldCorners(),
                    [&](Vector3 corner) { return camera ? camera->WorldToScreenPoint(corner) : corner; });
}

bool RectTransform::ContainsScreenPoint(Vector2 point, const Camera* camera) const
{
    // A rectangle scaled to nothing covers no point, and its scale could not be inverted to find a
    // local one. The z scale does not matter to a flat rectangle.
    const Vector3 scale = GetTransform().LossyScale();
    if (scale.x == 0 || scale.y == 0) {
        return false;
    }
    const std::optional<Vector2> local = ScreenToLocal(point, camera);
    return local && _rect.Contains(*local);
}

std::optional<Vector3> RectTransform::ScreenToWorld(Vector2 point, const Camera* camera) const
{
    const Plane plane = Plane::FromNormalAndPoint(GetTransform().Forward(), GetTransform().Position());
    if (camera) {
        const Ray ray = camera->ScreenPointToRay(point);
        const std::optional<float> distance = plane.Raycast(ray);
        return distance ? std::optional(ray.GetPoint(*distance)) : std::nullopt;
    }
    // An overlay is seen straight on, and at any depth.
    if (std::abs(plane.normal.z) < Math::VECTOR_EPSILON) {
        return std::nullopt;
    }
    // One step along z changes the distance to the plane by normal.z, so this is the z at which it
    // reaches zero: a distance of 6 and a normal.z of -1 give 6.
    return Vector3(point, -plane.SignedDistance({point, 0}) / plane.normal.z);
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 point, const Camera* camera) const
{
    const std::optional<Vector3> world = ScreenToWorld(point, camera);
    return world ? std::optional<Vector2>(GetTransform().InverseTransformPoint(*world)) : std::nullopt;
}

void RectTransform::OnAttach()
{
    Transform& transform = GetTransform();
    transform.localPositionChanged = {this, &RectTransform::OnMoved};
    transform.parentChanged = {this, &RectTransform::Resolve};
    // The object's local position is taken as its distance from the parent's centre, where the
    // default anchors are.
    SetAnchoredPosition(transform.LocalPosition());
}

void RectTransform::OnCreate()
{
    EnsureParentRect();
}

void RectTransform::OnEnable()
{
    Layout::MarkDirty(*this);
}

void RectTransform::OnDisable()
{
    Layout::MarkDirty(*this);
}

void RectTransform::OnParentChanged()
{
    EnsureParentRect();
}

void RectTransform::OnChildrenChanged()
{
    Layout::MarkDirty(*this);
    Canvas::MarkChildrenDirty(Owner());
}

Rect RectTransform::ParentRect() const
{
    const RectTransform* parent = Parent();
    return parent ? parent->_rect : Rect();
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const
{
    // With anchors at 0 and 1 and a pivot of 0.25, the point is a quarter of the way along the
    // parent.
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

/// Keeps the chain of rectangles whole up to the canvas, so that an object that only groups others needs no component.
void RectTransform::EnsureParentRect()
{
    SceneObject* parent = Owner().Parent();
    // The new rectangle's own OnCreate does the same one level up, until a parent has a rectangle
    // or no canvas is left above.
    if (parent && !Parent() && parent->GetComponentInParent<Canvas>()) {
        Of(*parent);
    }
}

void RectTransform::OnMoved()
{
    const Vector2 position = GetTransform().LocalPosition();
    // Moves that Resolve makes end here, and so do changes of z alone.
    if (position != _placedAt) {
        _placedAt = position;
        // The reverse of Resolve: with the anchor point at 50, a move to 80 gives 30. The children
        // need no resolving, as their positions are relative to this object.
        _anchoredPosition = position - AnchorPoint(ParentRect());
        Layout::MarkMoved(*this);
    }
}

void RectTransform::Reposition()
{
    Layout::MarkMoved(*this);
    Resolve();
}

RectTransform::Placement RectTransform::GetPlacement() const
{
    // The order must be that of Placement's fields. Most are of the same type, so a swapped pair
    // would still compile.
    return {_anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta, _rect, _placedAt};
}

void RectTransform::RestorePlacement(const Placement& placement)
{
    _anchorMin = placement.anchorMin;
    _anchorMax = placement.anchorMax;
    _pivot = placement.pivot;
    _anchoredPosition = placement.anchoredPosition;
    _sizeDelta = placement.sizeDelta;
    _rect = placement.rect;
    // The trial left the object where it was, so the old value has to return with the rest, or
    // OnMoved could mistake that place for a move from outside.
    _placedAt = placement.placedAt;
}

void RectTransform::Resolve()
{
    const Rect parent = ParentRect();
    // This must be stored before the object moves, because the move calls OnMoved, which compares
    // against it.
    _placedAt = AnchorPoint(parent) + _anchoredPosition;
    // A trial sizes rectangles and puts them back; the object never moves.
    if (!IsInTrial()) {
        GetTransform().SetLocalPosition({_placedAt, GetTransform().LocalPosition().z});
    }

    // In a parent 200 wide, anchors at 0 and 1 with a size delta of -40 give a width of 160. With
    // a pivot of 0.25 the rectangle then runs from -40 to 120.
    const Vector2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    const Rect rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    // The new rectangle has to be in place before it is announced, since the children read it
    // through ParentRect. If only the position changed, they are left alone.
    if (const Rect before = std::exchange(_rect, rect); before != rect) {
        AnnounceRect(before);
    }
}

/// The children that a group placed at the top left corner stand where they are while that corner does, as a list
/// grows down: the group names those that may not.
void RectTransform::AnnounceRect(const Rect& before)
{
    const SceneObject& owner = Owner();
    std::vector<int> others;
    int from = 0;
    // If the corner moved or there is no group, all children are resolved. If the group returns 8
    // and names child 2, that child is resolved and then those from 8 on.
    if (const LayoutGroup* group = KeepsTopLeftCorner(before, _rect) ? GetComponent<LayoutGroup>() : nullptr) {
        from = group->ChildrenLeftInPlace(others);
    }
    for (const int index : others) {
        ResolveChild(index);
    }
    for (int index = from; index < owner.ChildCount(); ++index) {
        ResolveChild(index);
    }
    // The children come first, so that OnRectChanged finds them resolved. On an inactive object
    // the rectangles still change, but no component hears of it.
    if (owner.IsActiveInHierarchy() && !IsInTrial()) {
        Layout::MarkDirty(*this);
        ForEachEnabled<UIComponent>(owner, [](UIComponent& component) { component.OnRectChanged(); });
    }
}

void RectTransform::ResolveChild(int index) const
{
    const SceneObject& owner = Owner();
    // The indices that a group names are not checked against the child count before they get here.
    if (index >= owner.ChildCount()) {
        return;
    }
    if (RectTransform* child = owner.Child(index).GetComponent<RectTransform>()) {
        child->Resolve();
    }
}

} // namespace Engine
