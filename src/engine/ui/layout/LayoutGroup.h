#pragma once

#include "engine/ui/layout/Alignment.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Places the active children of its object, in the order of siblings. It takes over their anchors and positions.
class LayoutGroup : public LayoutController, public LayoutInput
{
    DECLARE_TYPE(LayoutGroup, LayoutController);

public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    Insets Padding() const { return _padding; }
    void SetPadding(Insets padding) { SetLayoutValue(_padding, padding); }

    Alignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(Alignment alignment) { SetLayoutValue(_childAlignment, alignment); }

    LayoutPriority Priority() const override { return LayoutPriority::GROUP; }

    /// Layout tells the group of a child that changed: its layout, its activity or its place.
    void MarkChildChanged(RectTransform& child);
    /// The first child that layout visits once the group has arranged its children along the axis: those before it
    /// have not changed since they were arranged. Layout visits the rest.
    int TakeFirstToVisit(Axis axis);

    /// The children that stand where the group placed them at its top left corner, and so stay where they are while
    /// that corner does: those before the sibling index returned, but for the ones put in `others`, in their order.
    /// None for a group that does not know.
    virtual int ChildrenLeftInPlace(std::vector<int>& others) const { return 0; }

protected:
    // Offsets run right from the left edge, and down from the top edge.

    static void Place(RectTransform& child, Axis axis, float offset, float size);

    /// Clears `children` and puts in those that the group places. A group keeps the list between passes and lends it to
    /// each, so that a warm layout allocates nothing; a pass that another sets off gets a list of its own.
    void ArrangedChildren(std::vector<RectTransform*>& children) const;
    /// The rectangle of a child that the group places; null for one that is inactive or ignores layout.
    static RectTransform* PlacedRectOf(SceneObject& child);
    /// The group's size less its padding.
    float InnerSize(Axis axis) const;
    /// Where something of this size starts under the group's alignment.
    float AlignedOffset(Axis axis, float size) const;

    /// Whether what the group keeps of its children goes with the memory of its rectangle. The memory that a trial
    /// starts with, and the one that it puts back, does not: the group then takes every child anew.
    bool KeepsList() const;
    /// Takes every child anew from now on.
    void StartList();
    /// What the group keeps of its children no longer holds.
    void ForgetList();
    /// The child at this sibling index changed, and so every later one may stand elsewhere.
    void MarkChangedFrom(int siblingIndex);
    virtual void OnChildChanged(int siblingIndex) {}

private:
    Insets _padding;
    Alignment _childAlignment = Alignment::UPPER_LEFT;
    unsigned _list = 0;
    std::array<int, 2> _firstToVisit = {};
};

} // namespace Engine
