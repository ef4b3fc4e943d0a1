#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// How a row or a column sizes its children along one axis.
enum class ChildSizing
{
    /// They keep the size that they have.
    KEEP,
    /// They get what they ask for, as far as there is room, and the flexible ones share the rest.
    FIT,
    /// As FIT, with every child flexible.
    FILL,
};
ENUM_NAMES(ChildSizing, KEEP, FIT, FILL)

/// A row or a column.
class LinearLayoutGroup : public LayoutGroup
{
    DECLARE_TYPE(LinearLayoutGroup, LayoutGroup);

public:
    static void Describe(TypeBuilder<LinearLayoutGroup>& type);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetLayoutValue(_spacing, spacing); }

    ChildSizing ChildWidth() const { return _childWidth; }
    ChildSizing ChildHeight() const { return _childHeight; }
    void SetChildWidth(ChildSizing sizing) { SetLayoutValue(_childWidth, sizing); }
    void SetChildHeight(ChildSizing sizing) { SetLayoutValue(_childHeight, sizing); }

    LayoutSize Measure(Axis axis) override;
    void Arrange(Axis axis) override;

protected:
    explicit LinearLayoutGroup(Axis direction) : _direction(direction) {}

private:
    struct Item
    {
        RectTransform* rect;
        LayoutSize size;
    };

    ChildSizing SizingAlong(Axis axis) const { return axis == Axis::HORIZONTAL ? _childWidth : _childHeight; }
    /// In the list that the last pass gave back, if any.
    std::vector<Item> MeasureChildren(Axis axis);
    /// Without the padding.
    LayoutSize Total(const std::vector<Item>& items, Axis axis) const;
    void ArrangeAlong(const std::vector<Item>& items, Axis axis) const;
    void ArrangeAcross(const std::vector<Item>& items, Axis axis) const;

    const Axis _direction;
    float _spacing = 0;
    ChildSizing _childWidth = ChildSizing::KEEP;
    ChildSizing _childHeight = ChildSizing::KEEP;

    // Lent to each pass.
    std::vector<RectTransform*> _children;
    std::vector<Item> _items;
};

/// Sets its children side by side, from the left.
class HorizontalLayoutGroup final : public LinearLayoutGroup
{
    DECLARE_TYPE(HorizontalLayoutGroup, LinearLayoutGroup);

public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::HORIZONTAL) {}
};

/// Stacks its children, from the top.
class VerticalLayoutGroup final : public LinearLayoutGroup
{
    DECLARE_TYPE(VerticalLayoutGroup, LinearLayoutGroup);

public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::VERTICAL) {}
};

} // namespace Engine
