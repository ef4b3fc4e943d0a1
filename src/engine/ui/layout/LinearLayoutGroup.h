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
///
/// It keeps what it found of its children from one layout to the next: their list, their sizes with the running sums
/// of them, and where it placed them. A layout then takes again only the children from the first one that changed on,
/// and places them from there when the room and the sums that share it out come out as before, so that a list which
/// grows at its end costs as much at a thousand rows as at ten.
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
    int ChildrenLeftInPlace(std::vector<int>& others) const override;

protected:
    explicit LinearLayoutGroup(Axis direction) : _direction(direction) {}

    void OnEnable() override;
    void OnChildrenChanged() override { _haveSiblingsChanged = true; }
    void OnChildChanged(int siblingIndex) override { _listedUpTo = std::min(_listedUpTo, siblingIndex); }

private:
    /// What places the children along one axis: across the direction the room, and along it how the room is shared
    /// out. Children placed under another are placed anew.
    struct Arrangement
    {
        float room = 0;
        float growth = 0;
        float surplus = 0;
        /// What the surplus is shared in proportion to; nothing without one.
        float flexible = 0;
        float start = 0;

        /// To the bit, so that a child placed under one stands where the other would place it.
        bool IsSameAs(const Arrangement& other) const;
    };

    /// What the group found of its listed children along one axis.
    struct AxisMemory
    {
        /// Of each child from the first on, as far as they have been measured.
        std::vector<LayoutSize> sizes;
        /// Of the children before each measured one, and of all of them at the end.
        std::vector<LayoutSize> totals = {LayoutSize{0, 0, 0}};
        /// Along the direction: where each child was placed, and where one after the last would be.
        std::vector<float> offsets;
        Arrangement arrangement;
        /// The children before this one stand where the arrangement places them.
        size_t placedUpTo = 0;
    };

    /// What the list was made under. Another setting lists the children anew.
    struct Settings
    {
        Insets padding;
        Alignment alignment = Alignment::UPPER_LEFT;
        float spacing = 0;
        ChildSizing width = ChildSizing::KEEP;
        ChildSizing height = ChildSizing::KEEP;

        bool operator==(const Settings&) const = default;
    };

    ChildSizing SizingAlong(Axis axis) const { return axis == Axis::HORIZONTAL ? _childWidth : _childHeight; }
    Settings CurrentSettings() const;

    /// Brings the list up to date, from the first sibling that changed on.
    void ListChildren();
    /// The children that the group places, taken anew, for a layout that runs within another of the same group.
    std::vector<RectTransform*> ListAllChildren() const;
    LayoutSize MeasureChild(RectTransform& child, Axis axis) const;
    /// Measures the children that have not been measured, and adds them to the sums.
    void MeasureChildren(const std::vector<RectTransform*>& listed, AxisMemory& memory, Axis axis) const;
    void ArrangeAlong(const std::vector<RectTransform*>& listed, AxisMemory& memory, Axis axis) const;
    void ArrangeAcross(const std::vector<RectTransform*>& listed, AxisMemory& memory, Axis axis) const;
    void Arrange(const std::vector<RectTransform*>& listed, AxisMemory& memory, Axis axis) const;

    const Axis _direction;
    float _spacing = 0;
    ChildSizing _childWidth = ChildSizing::KEEP;
    ChildSizing _childHeight = ChildSizing::KEEP;

    Settings _settings;
    /// Every child as last listed, in the order of siblings; only compared, never followed.
    std::vector<const SceneObject*> _siblings;
    /// How many listed children come before each sibling, and before the end.
    std::vector<size_t> _listedBefore = {0};
    /// The children that the group places, and their sibling indices.
    std::vector<RectTransform*> _listed;
    std::vector<int> _listedSiblings;
    /// The sibling indices of the others.
    std::vector<int> _unlisted;
    /// The siblings from this one on are listed again.
    int _listedUpTo = 0;
    bool _haveSiblingsChanged = false;
    std::array<AxisMemory, 2> _axes;
    /// A layout of the group runs, and one within it takes its children anew.
    bool _isBusy = false;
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
