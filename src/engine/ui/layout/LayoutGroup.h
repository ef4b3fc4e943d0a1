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

protected:
    // Offsets run right from the left edge, and down from the top edge.

    static void Place(RectTransform& child, Axis axis, float offset, float size);

    /// Clears `children` and puts in those that the group places. A group keeps the list between passes and lends it to
    /// each, so that a warm layout allocates nothing; a pass that another sets off gets a list of its own.
    void ArrangedChildren(std::vector<RectTransform*>& children) const;
    /// The group's size less its padding.
    float InnerSize(Axis axis) const;
    /// Where something of this size starts under the group's alignment.
    float AlignedOffset(Axis axis, float size) const;

private:
    Insets _padding;
    Alignment _childAlignment = Alignment::UPPER_LEFT;
};

} // namespace Engine
