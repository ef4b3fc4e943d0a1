#pragma once

#include "base/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/canvas/Axis.h"
#include "engine/ui/canvas/Insets.h"
#include "engine/ui/layout/LayoutMemory.h"

#include <array>
#include <optional>

namespace Engine {

class Camera;

/// The usual pairs of anchors, each with the pivot that suits it. FILL_TOP stretches along the top edge, FILL_ROW
/// across the middle and FILL_COLUMN down the centre.
enum class Anchor
{
    TOP_LEFT,
    TOP,
    TOP_RIGHT,
    LEFT,
    CENTER,
    RIGHT,
    BOTTOM_LEFT,
    BOTTOM,
    BOTTOM_RIGHT,
    FILL_TOP,
    FILL_ROW,
    FILL_BOTTOM,
    FILL_LEFT,
    FILL_COLUMN,
    FILL_RIGHT,
    FILL
};
ENUM_NAMES(Anchor, TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTER, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, FILL_TOP, FILL_ROW,
           FILL_BOTTOM, FILL_LEFT, FILL_COLUMN, FILL_RIGHT, FILL)

/// Gives its object a rectangle, placed in the parent's rectangle by two anchors; y is up.
///
/// It keeps the x and y of the object's local position, and follows when something else moves the object. Every change
/// takes effect at once, on inactive objects too.
class RectTransform final : public Component
{
    DECLARE_TYPE(RectTransform, Component);

public:
    static void Describe(TypeBuilder<RectTransform>& type);

    /// The object's rectangle. An object without one gets one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    /// Null when the parent has no rectangle.
    RectTransform* Parent() const;

    /// The anchors are fractions of the parent's rectangle, and the pivot one of this rectangle.
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, _anchorMax); }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);

    /// Sets anchors and pivot. Along a stretched axis the rectangle becomes as large as its parent.
    void SetAnchor(Anchor anchor);

    /// The pivot's distance from its place between the anchors.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector3 AnchoredPosition3D() const { return {_anchoredPosition, GetTransform().LocalPosition().z}; }
    void SetAnchoredPosition(Vector2 position);
    void SetAnchoredPosition3D(Vector3 position);

    /// How much larger the rectangle is than the span of its anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 delta);

    /// The bottom-left corner from the lower anchor, and the top-right corner from the upper one.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// Keeps this distance from the parent's sides: from both along a stretched axis, else from the one it is pinned
    /// to.
    void SetMargin(Insets margin);

    /// The rectangle, seen from its pivot.
    const Rect& LocalRect() const { return _rect; }
    Vector2 Size() const { return _rect.Size(); }
    /// Gives it this size, whatever its anchors.
    void SetSize(Axis axis, float size);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The smallest rectangle around this one in the local space of `other`.
    Rect BoundsIn(const Transform& other) const;

    // `camera` is the canvas's event camera, which is null on an overlay canvas.

    Rect ScreenBounds(const Camera* camera) const;
    bool ContainsScreenPoint(Vector2 point, const Camera* camera) const;
    /// Where a screen point falls on the rectangle's plane. Nothing when it misses the plane.
    std::optional<Vector3> ScreenToWorld(Vector2 point, const Camera* camera) const;
    std::optional<Vector2> ScreenToLocal(Vector2 point, const Camera* camera) const;

    /// All that places the rectangle, which a LayoutTrial takes and puts back.
    struct Placement
    {
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 anchoredPosition;
        Vector2 sizeDelta;
        Rect rect;
        Vector2 placedAt;
    };
    Placement GetPlacement() const;
    /// Puts the rectangle back as it was, and tells no one: nothing else has seen it otherwise.
    void RestorePlacement(const Placement& placement);

protected:
    void OnAttach() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    friend LayoutMemory& Layout::MemoryOf(RectTransform& rect);
    friend class LayoutTrial;

    /// While a trial runs over the rectangle, it resizes without moving its object or telling anyone.
    bool IsInTrial() const { return _trialMemory != nullptr; }

    void SetWidthDelta(float delta) { SetSizeDelta({delta, _sizeDelta.y}); }
    void SetHeightDelta(float delta) { SetSizeDelta({_sizeDelta.x, delta}); }

    Rect ParentRect() const;
    /// Where the pivot is in the parent when the anchored position is zero.
    Vector2 AnchorPoint(const Rect& parent) const;
    void EnsureParentRect();
    void OnMoved();
    /// Resolves a change that a setter made.
    void Reposition();
    void Resolve();
    void AnnounceRect(const Rect& before);
    void ResolveChild(int index) const;

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta;
    Rect _rect;
    /// The local position that goes with the anchored one; any other was set from outside.
    Vector2 _placedAt;
    LayoutMemory _layoutMemory;
    /// The scratch memory of a trial that runs over the rectangle, which stands for its own meanwhile.
    LayoutMemory* _trialMemory = nullptr;
};

} // namespace Engine
