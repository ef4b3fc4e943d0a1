/*
 * Holds the arithmetic that layout groups share for placing children, and the record of which
 * children changed. A marked child lowers a first index for both axes, which TakeFirstToVisit
 * hands out once and then resets. A list number, kept both in the group and in the memory of its
 * rectangle, tells whether what the group remembers of its children still holds.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "base/containers/Lists.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutMemory.h"

#include <algorithm>
#include <limits>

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
    Layout::CountVisit();
    constexpr Vector2 TOP_LEFT(0, 1);
    const Vector2 pivot = child.Pivot();
    // The position is that of the pivot, with y running upwards from the top left corner: offset
    // 10, size 20 and a pivot of 0.5 give 20 across, but -20 down.
    const float position = axis == Axis::HORIZONTAL ? offset + size * pivot.x : -offset - size * (1 - pivot.y);
    const Vector2 sizeDelta = With(child.SizeDelta(), axis, size);
    const Vector2 anchoredPosition = With(child.AnchoredPosition(), axis, position);
    if (child.AnchorMin() == TOP_LEFT && child.AnchorMax() == TOP_LEFT && child.SizeDelta() == sizeDelta &&
        child.AnchoredPosition() == anchoredPosition) {
        return;
    }
    // The group's own placing is no news to it.
    LayoutMemory& memory = Layout::MemoryOf(child);
    const bool isListed = std::exchange(memory.isListed, false);
    child.SetAnchors(TOP_LEFT, TOP_LEFT);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchoredPosition);
    // Later moves from elsewhere must be news to the group again, so the flag returns to what it
    // was.
    memory.isListed = isListed;
}

void LayoutGroup::MarkChildChanged(RectTransform& child)
{
    const std::vector<Ref<SceneObject>>& siblings = Owner().Children();
    int& index = Layout::MemoryOf(child).siblingIndex;
    // The remembered index is only a hint, used if the sibling there is this child. A child that
    // is not found gets the sibling count, which marks no existing sibling.
    if (index < 0 || index >= Count(siblings) || siblings[index].Get() != &child.Owner()) {
        const auto found = std::ranges::find(siblings, &child.Owner(), &Ref<SceneObject>::Get);
        index = static_cast<int>(std::min(found - siblings.begin(), std::ssize(siblings)));
    }
    MarkChangedFrom(index);
}

void LayoutGroup::MarkChangedFrom(int siblingIndex)
{
    for (int& first : _firstToVisit) {
        first = std::min(first, siblingIndex);
    }
    OnChildChanged(siblingIndex);
}

int LayoutGroup::TakeFirstToVisit(Axis axis)
{
    int& first = _firstToVisit[axis == Axis::HORIZONTAL ? 0 : 1];
    return KeepsList() ? std::exchange(first, std::numeric_limits<int>::max()) : 0;
}

bool LayoutGroup::KeepsList() const
{
    // A trial's scratch memory starts at 0 and matches no list. If a trial makes the group start
    // list 4, the rectangle's own memory still says 3 afterwards, so the children are taken anew.
    return _list != 0 && Layout::MemoryOf(GetRectTransform()).groupList == _list;
}

void LayoutGroup::StartList()
{
    Layout::MemoryOf(GetRectTransform()).groupList = ++_list;
    _firstToVisit = {};
}

void LayoutGroup::ForgetList()
{
    Layout::MemoryOf(GetRectTransform()).groupList = 0;
}

void LayoutGroup::ArrangedChildren(std::vector<RectTransform*>& children) const
{
    children.clear();
    for (const Ref<SceneObject>& child : Owner().Children()) {
        if (RectTransform* rect = PlacedRectOf(*child)) {
            children.push_back(rect);
        }
    }
}

RectTransform* LayoutGroup::PlacedRectOf(SceneObject& child)
{
    if (!child.IsActiveInHierarchy()) {
        return nullptr;
    }
    const LayoutElement* element = FindEnabled<LayoutElement>(child);
    return element && element->IgnoresLayout() ? nullptr : &RectTransform::Of(child);
}

float LayoutGroup::InnerSize(Axis axis) const
{
    return Along(axis, GetRectTransform().Size() - _padding.Total());
}

float LayoutGroup::AlignedOffset(Axis axis, float size) const
{
    const float start = Along(axis, {_padding.left, _padding.top});
    // Padding 10, inner size 100, size 40 and a share of 0.5 give 10 + 60 * 0.5 = 40. A size above
    // the inner one starts before the padding, unless the share is 0.
    return start + (InnerSize(axis) - size) * Along(axis, ShareBefore(_childAlignment));
}

} // namespace Engine
