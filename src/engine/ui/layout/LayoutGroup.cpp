#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type)
{
    type.Property("padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding);
    type.Property("childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);
}

/// Leaves a child that already stands where it is placed as it is, so that arranging a long list again resolves only
/// the rows that moved or changed their size.
void LayoutGroup::Place(RectTransform& child, Axis axis, float offset, float size)
{
    constexpr Vector2 TOP_LEFT(0, 1);
    const Vector2 pivot = child.Pivot();
    const float position = axis == Axis::HORIZONTAL ? offset + size * pivot.x : -offset - size * (1 - pivot.y);
    const Vector2 sizeDelta = With(child.SizeDelta(), axis, size);
    const Vector2 anchoredPosition = With(child.AnchoredPosition(), axis, position);
    if (child.AnchorMin() == TOP_LEFT && child.AnchorMax() == TOP_LEFT && child.SizeDelta() == sizeDelta &&
        child.AnchoredPosition() == anchoredPosition) {
        return;
    }
    child.SetAnchors(TOP_LEFT, TOP_LEFT);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchoredPosition);
}

void LayoutGroup::ArrangedChildren(std::vector<RectTransform*>& children) const
{
    children.clear();
    for (const Ref<SceneObject>& child : Owner().Children()) {
        if (!child->IsActiveInHierarchy()) {
            continue;
        }
        const LayoutElement* element = FindEnabled<LayoutElement>(*child);
        if (!element || !element->IgnoresLayout()) {
            children.push_back(&RectTransform::Of(*child));
        }
    }
}

float LayoutGroup::InnerSize(Axis axis) const
{
    return Along(axis, GetRectTransform().Size() - _padding.Total());
}

float LayoutGroup::AlignedOffset(Axis axis, float size) const
{
    const float start = Along(axis, {_padding.left, _padding.top});
    return start + (InnerSize(axis) - size) * Along(axis, ShareBefore(_childAlignment));
}

} // namespace Engine
