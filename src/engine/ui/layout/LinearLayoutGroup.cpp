#include "engine/ui/layout/LinearLayoutGroup.h"

#include <utility>

namespace Engine {

void LinearLayoutGroup::Describe(TypeBuilder<LinearLayoutGroup>& type)
{
    type.Property("spacing", &LinearLayoutGroup::Spacing, &LinearLayoutGroup::SetSpacing);
    type.Property("childWidth", &LinearLayoutGroup::ChildWidth, &LinearLayoutGroup::SetChildWidth);
    type.Property("childHeight", &LinearLayoutGroup::ChildHeight, &LinearLayoutGroup::SetChildHeight);
}

LayoutSize LinearLayoutGroup::Measure(Axis axis)
{
    std::vector<Item> items = MeasureChildren(axis);
    const LayoutSize total = Total(items, axis);
    _items = std::move(items);
    const float padding = Along(axis, Padding().Total());
    return {total.min + padding, total.preferred + padding, total.flexible};
}

void LinearLayoutGroup::Arrange(Axis axis)
{
    std::vector<Item> items = MeasureChildren(axis);
    if (axis == _direction) {
        ArrangeAlong(items, axis);
    } else {
        ArrangeAcross(items, axis);
    }
    _items = std::move(items);
}

std::vector<LinearLayoutGroup::Item> LinearLayoutGroup::MeasureChildren(Axis axis)
{
    const ChildSizing sizing = SizingAlong(axis);
    std::vector<RectTransform*> children = std::exchange(_children, {});
    ArrangedChildren(children);
    std::vector<Item> items = std::exchange(_items, {});
    items.clear();
    for (RectTransform* child : children) {
        const float own = Along(axis, child->SizeDelta());
        LayoutSize size = sizing == ChildSizing::KEEP ? LayoutSize{own, own, 0} : Layout::Measure(child->Owner(), axis);
        if (sizing == ChildSizing::FILL) {
            size.flexible = std::max(size.flexible, 1.0f);
        }
        items.push_back({child, size});
    }
    _children = std::move(children);
    return items;
}

LayoutSize LinearLayoutGroup::Total(const std::vector<Item>& items, Axis axis) const
{
    LayoutSize total = {0, 0, 0};
    for (const auto& [rect, size] : items) {
        if (axis == _direction) {
            const float gap = rect == items.front().rect ? 0 : _spacing;
            total.min += gap + size.min;
            total.preferred += gap + size.preferred;
            total.flexible += size.flexible;
        } else {
            total.min = std::max(total.min, size.min);
            total.preferred = std::max(total.preferred, size.preferred);
            total.flexible = std::max(total.flexible, size.flexible);
        }
    }
    return total;
}

void LinearLayoutGroup::ArrangeAlong(const std::vector<Item>& items, Axis axis) const
{
    const LayoutSize total = Total(items, axis);
    const float room = InnerSize(axis);
    const float growth = Math::InverseLerp(total.min, total.preferred, room);
    const float surplus = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) : 0;

    // Children that overflow start at the first edge whatever the alignment, where scrolling can reach them.
    float offset = AlignedOffset(axis, std::min(total.preferred + surplus, room));
    for (const auto& [rect, size] : items) {
        const float share = surplus > 0 ? surplus * size.flexible / total.flexible : 0;
        const float length = Math::Lerp(size.min, size.preferred, growth) + share;
        Place(*rect, axis, offset, length);
        offset += length + _spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(const std::vector<Item>& items, Axis axis) const
{
    const float room = InnerSize(axis);
    for (const auto& [rect, size] : items) {
        const float length = Math::Clamp(room, size.min, size.flexible > 0 ? Math::INFINITE : size.preferred);
        Place(*rect, axis, AlignedOffset(axis, length), length);
    }
}

} // namespace Engine
