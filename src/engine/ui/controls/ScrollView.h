#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/events/UIEvent.h"

namespace Engine {

class Scrollbar;

/// What happens at the ends: the content stretches past them and springs back, or it stops there.
enum class ScrollMovement
{
    ELASTIC,
    CLAMPED
};
ENUM_NAMES(ScrollMovement, ELASTIC, CLAMPED)

/// Moves a content rectangle behind a viewport, by dragging, by the wheel and by its bars. It clips nothing itself:
/// give the viewport a RectMask.
class ScrollView : public UIComponent, public DragHandler, public ScrollHandler
{
    DECLARE_TYPE(ScrollView, UIComponent);

public:
    static void Describe(TypeBuilder<ScrollView>& type);

    /// The own rectangle unless another was given.
    RectTransform& Viewport() const { return viewport ? *viewport : GetRectTransform(); }

    /// x is 0 at the left end and y is 1 at the top, which is also where content that fits stands. Both read and move
    /// the content as it is once outstanding layout is done, and work on a disabled view too.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float position);

    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(Axis::HORIZONTAL, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(Axis::VERTICAL, position); }

    /// Whether nothing of the content lies beyond the view's far end along the axis, its right or its bottom, once
    /// outstanding layout is done: a list that follows its newest line asks so before it grows. Content that fits the
    /// view is at both ends.
    bool IsAtEnd(Axis axis) const;

    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return _drag.has_value(); }

    void OnPotentialDrag(const PointerEvent& event) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { _drag.reset(); }
    void OnScroll(const PointerEvent& event) override;

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::ELASTIC;
    bool hasInertia = true;
    /// Each is active only while there is something to scroll. A vertical bar runs from bottom to top.
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;

    /// Of the content, in canvas units a second.
    Vector2 velocity;
    /// Raised with the normalized position, late in each frame in which anything moved or resized the content.
    UIEvent<Vector2> valueChanged;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    /// The view and the content in the viewport's space. Content that fits is padded to the view's size.
    struct Extents
    {
        Rect view;
        Rect content;

        /// The move that would leave no gap at either end, after the content has moved by `delta`.
        Vector2 Correction(Vector2 delta = {}) const;
        Vector2 Hidden() const { return content.Size() - view.Size(); }
        Vector2 NormalizedPosition() const;
        bool operator==(const Extents&) const = default;
    };

    struct Drag
    {
        Vector2 pointerStart;
        Vector2 contentStart;
    };

    void OnLateUpdate() override;

    Extents Measure() const;
    void KeepPlaceThroughResize();
    void MoveContentBy(Vector2 delta);
    void Coast(float seconds);
    void ShowBar(const Handle<Scrollbar>& bar, Axis axis, const Extents& extents) const;

    std::optional<Drag> _drag;
    Vector2 _lastPosition;
    Extents _reported;
    /// The content's anchored position when `_reported` was measured.
    std::optional<Vector2> _reportedAnchor;
};

} // namespace Engine
