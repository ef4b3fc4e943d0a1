/*
 * Lays children out one after another along one axis and side by side across it, redoing only what
 * follows the first change. Measure and Arrange both begin with ListChildren, which cuts the kept
 * list and each axis's results back to the first changed child. MeasureChildren then extends the
 * sizes and running totals, and arranging goes on from the last child placed, unless the figures
 * shared by all children differ. While one pass uses these kept lists, a nested one works on lists
 * of its own.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

#include "base/containers/Lists.h"
#include "base/object/ScopeExit.h"
#include "engine/ui/layout/LayoutMemory.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Engine {
namespace {

size_t AxisIndex(Axis axis)
{
    return axis == Axis::HORIZONTAL ? 0 : 1;
}

bool IsSameFloat(float a, float b)
{
    // Comparing bits lets a NaN match itself, which == would not, and tells 0 from -0.
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

} // namespace

void LinearLayoutGroup::Describe(TypeBuilder<LinearLayoutGroup>& type)
{
    type.Property("spacing", &LinearLayoutGroup::Spacing, &LinearLayoutGroup::SetSpacing);
    type.Property("childWidth", &LinearLayoutGroup::ChildWidth, &LinearLayoutGroup::SetChildWidth);
    type.Property("childHeight", &LinearLayoutGroup::ChildHeight, &LinearLayoutGroup::SetChildHeight);
}

bool LinearLayoutGroup::Arrangement::IsSameAs(const Arrangement& other) const
{
    // Equal figures mean that children already placed would come out the same. Spacing, padding
    // and alignment are not compared here, since a change of those makes ListChildren start over.
    return IsSameFloat(room, other.room) && IsSameFloat(growth, other.growth) && IsSameFloat(surplus, other.surplus) &&
           IsSameFloat(flexible, other.flexible) && IsSameFloat(start, other.start);
}

LayoutSize LinearLayoutGroup::Measure(Axis axis)
{
    LayoutSize total;
    // A pass is already walking the kept lists, and listing again could resize them under it, so
    // this call measures everything into local memory.
    if (_isBusy) {
        AxisMemory memory;
        MeasureChildren(ListAllChildren(), memory, axis);
        total = memory.totals.back();
    } else {
        // Clears the flag on every way out, an exception included; otherwise all later passes
        // would take the slow local path.
        const ScopeExit done([this] { _isBusy = false; });
        _isBusy = true;
        ListChildren();
        AxisMemory& memory = _axes[AxisIndex(axis)];
        MeasureChildren(_listed, memory, axis);
        total = memory.totals.back();
    }
    const float padding = Along(axis, Padding().Total());
    // The flexible part is a share and not a length, so padding adds nothing to it.
    return {total.min + padding, total.preferred + padding, total.flexible};
}

void LinearLayoutGroup::Arrange(Axis axis)
{
    if (_isBusy) {
        AxisMemory memory;
        Arrange(ListAllChildren(), memory, axis);
        return;
    }
    const ScopeExit done([this] { _isBusy = false; });
    _isBusy = true;
    ListChildren();
    Arrange(_listed, _axes[AxisIndex(axis)], axis);
}

void LinearLayoutGroup::OnEnable()
{
    // The list from before is not taken up again: the next layout lists every child anew.
    ForgetList();
    LayoutGroup::OnEnable();
}

LinearLayoutGroup::Settings LinearLayoutGroup::CurrentSettings() const
{
    return {Padding(), ChildAlignment(), _spacing, _childWidth, _childHeight};
}

/// Siblings that were added, removed or moved are found by comparing the children with those of the last list, and
/// those whose activity or layout changed have been marked: the list is made again from the first of either on.
void LinearLayoutGroup::ListChildren()
{
    const Settings settings = CurrentSettings();
    if (!KeepsList() || settings != _settings) {
        StartList();
        _settings = settings;
        _siblings.clear();
        // Entry i counts the placed children before sibling i, so there is one entry more than
        // siblings: for A, an ignored B and C it ends as 0, 1, 1, 2.
        _listedBefore.assign(1, 0);
        _listed.clear();
        _listedSiblings.clear();
        _unlisted.clear();
        _axes = {};
        _listedUpTo = 0;
        _haveSiblingsChanged = false;
    }
    const std::vector<Ref<SceneObject>>& children = Owner().Children();
    if (std::exchange(_haveSiblingsChanged, false)) {
        const size_t common = std::min(children.size(), _siblings.size());
        const auto differs =
            std::mismatch(children.begin(), children.begin() + static_cast<ptrdiff_t>(common), _siblings.begin(),
                          [](const Ref<SceneObject>& child, const SceneObject* known) { return child.Get() == known; });
        const size_t first = static_cast<size_t>(differs.first - children.begin());
        // With A, B, C known and A, C present, the first difference is 1. If one list merely
        // continues the other, it is the shorter length.
        if (first < common || children.size() != _siblings.size()) {
            MarkChangedFrom(static_cast<int>(first));
        }
    }
    const int from = std::min(_listedUpTo, Count(_siblings));
    if (from == Count(children) && from == Count(_siblings)) {
        return;
    }
    const size_t kept = _listedBefore[from];
    _siblings.resize(from);
    _listedBefore.resize(from + 1);
    _listed.resize(kept);
    _listedSiblings.resize(kept);
    // The indices ascend, so those to drop are all at the back.
    while (!_unlisted.empty() && _unlisted.back() >= from) {
        _unlisted.pop_back();
    }
    for (AxisMemory& memory : _axes) {
        // An axis may not have been measured as far as the kept children, and resizing without the
        // minimum would invent sizes for it.
        memory.sizes.resize(std::min(memory.sizes.size(), kept));
        memory.totals.resize(memory.sizes.size() + 1);
        // One offset more than the kept children stays: where the next child starts depends only
        // on those before it.
        memory.offsets.resize(std::min(memory.offsets.size(), kept + 1));
        memory.placedUpTo = std::min(memory.placedUpTo, kept);
    }
    // A child that gets its rectangle now is marked as it does, and is listed again at the next layout.
    _listedUpTo = Count(children);
    for (int index = from; index < Count(Owner().Children()); ++index) {
        SceneObject& child = Owner().Child(index);
        _siblings.push_back(&child);
        if (RectTransform* rect = PlacedRectOf(child)) {
            LayoutMemory& memory = Layout::MemoryOf(*rect);
            // Lets MarkChildChanged find this child without a search.
            memory.siblingIndex = index;
            memory.isListed = true;
            _listed.push_back(rect);
            _listedSiblings.push_back(index);
        } else {
            _unlisted.push_back(index);
        }
        _listedBefore.push_back(_listed.size());
    }
    // A mark that came during the loop may have lowered this index, and setting it to the full
    // count would lose that mark.
    _listedUpTo = std::min(_listedUpTo, Count(_siblings));
}

/// The children placed along both axes since they were listed have been placed at the top left corner, and nothing
/// has moved them since, or they would have been marked to be listed again.
int LinearLayoutGroup::ChildrenLeftInPlace(std::vector<int>& others) const
{
    if (!KeepsList() || _haveSiblingsChanged || Count(_siblings) != Owner().ChildCount()) {
        return 0;
    }
    const size_t listed = _listedBefore[std::min(_listedUpTo, Count(_siblings))];
    // A child counts only once both axes have placed it.
    const size_t placed = std::min({listed, _axes[0].placedUpTo, _axes[1].placedUpTo});
    // With siblings A, an ignored B, C and D, and two children placed, the end is 3, the index of
    // D, and `others` receives 1.
    const int end = placed < _listed.size() ? _listedSiblings[placed] : Count(_siblings);
    for (const int index : _unlisted) {
        if (index >= end) {
            break;
        }
        others.push_back(index);
    }
    return end;
}

std::vector<RectTransform*> LinearLayoutGroup::ListAllChildren() const
{
    std::vector<RectTransform*> listed;
    ArrangedChildren(listed);
    return listed;
}

LayoutSize LinearLayoutGroup::MeasureChild(RectTransform& child, Axis axis) const
{
    const ChildSizing sizing = SizingAlong(axis);
    const float own = Along(axis, child.SizeDelta());
    // Equal minimum and preferred sizes leave nothing to grow, and a share of 0 takes no surplus,
    // so a kept child retains its size.
    LayoutSize size = sizing == ChildSizing::KEEP ? LayoutSize{own, own, 0} : Layout::Measure(child.Owner(), axis);
    if (sizing == ChildSizing::FILL) {
        // A child that asks for no share still gets 1, while a larger share such as 3 stands.
        size.flexible = std::max(size.flexible, 1.0f);
    }
    return size;
}

/// The sums run in the order of the children, as a layout of them all would add them, so that they come out the same
/// to the bit.
void LinearLayoutGroup::MeasureChildren(const std::vector<RectTransform*>& listed, AxisMemory& memory, Axis axis) const
{
    // Starts after the sizes already known, so a second call for the same list does nothing.
    for (size_t index = memory.sizes.size(); index < listed.size(); ++index) {
        const LayoutSize size = MeasureChild(*listed[index], axis);
        LayoutSize total = memory.totals.back();
        if (axis == _direction) {
            // Spacing lies only between children: preferred sizes 30 and 50 with spacing 10 add 30
            // and then 60.
            const float gap = index == 0 ? 0 : _spacing;
            total.min += gap + size.min;
            total.preferred += gap + size.preferred;
            total.flexible += size.flexible;
        } else {
            total.min = std::max(total.min, size.min);
            total.preferred = std::max(total.preferred, size.preferred);
            total.flexible = std::max(total.flexible, size.flexible);
        }
        memory.sizes.push_back(size);
        memory.totals.push_back(total);
    }
}

void LinearLayoutGroup::Arrange(const std::vector<RectTransform*>& listed, AxisMemory& memory, Axis axis) const
{
    MeasureChildren(listed, memory, axis);
    if (axis == _direction) {
        ArrangeAlong(listed, memory, axis);
    } else {
        ArrangeAcross(listed, memory, axis);
    }
}

void LinearLayoutGroup::ArrangeAlong(const std::vector<RectTransform*>& listed, AxisMemory& memory, Axis axis) const
{
    const LayoutSize total = memory.totals.back();
    const float room = InnerSize(axis);
    // The room itself places nothing, so that a list which grows with its children places only the new ones.
    Arrangement arrangement;
    // How far children grow from minimum to preferred: totals of 100 and 200 in a room of 150 give
    // 0.5, which puts each child halfway.
    arrangement.growth = Math::InverseLerp(total.min, total.preferred, room);
    arrangement.surplus = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) : 0;
    // Without a surplus the shares place nothing, so a changed total of them must not cause every
    // child to be placed again.
    arrangement.flexible = arrangement.surplus > 0 ? total.flexible : 0;
    // Children that overflow start at the first edge whatever the alignment, where scrolling can reach them.
    arrangement.start = AlignedOffset(axis, std::min(total.preferred + arrangement.surplus, room));

    const size_t from = arrangement.IsSameAs(memory.arrangement) ? memory.placedUpTo : 0;
    memory.arrangement = arrangement;
    // Keeps the offset at which child `from` starts, worked out when the one before it was placed.
    memory.offsets.resize(from + 1);
    if (from == 0) {
        memory.offsets[0] = arrangement.start;
    }
    for (size_t index = from; index < listed.size(); ++index) {
        const LayoutSize& size = memory.sizes[index];
        // A surplus of 90 with 3 shares in all gives a child with 1 share 30. A surplus above 0
        // implies shares above 0, so the division is never by 0.
        const float share = arrangement.surplus > 0 ? arrangement.surplus * size.flexible / arrangement.flexible : 0;
        const float length = Math::Lerp(size.min, size.preferred, arrangement.growth) + share;
        const float offset = memory.offsets[index];
        Place(*listed[index], axis, offset, length);
        memory.offsets.push_back(offset + (length + _spacing));
    }
    memory.placedUpTo = listed.size();
}

void LinearLayoutGroup::ArrangeAcross(const std::vector<RectTransform*>& listed, AxisMemory& memory, Axis axis) const
{
    Arrangement arrangement;
    // Across the direction, a child's place depends on no sibling, so the room is the only figure
    // to compare; the others keep their defaults.
    arrangement.room = InnerSize(axis);
    const size_t from = arrangement.IsSameAs(memory.arrangement) ? memory.placedUpTo : 0;
    memory.arrangement = arrangement;
    for (size_t index = from; index < listed.size(); ++index) {
        const LayoutSize& size = memory.sizes[index];
        // In a room of 100, a child with minimum 20 and preferred 60 gets 60, or 100 if it is
        // flexible. A minimum of 120 wins over the room, and the child overflows according to the
        // alignment.
        const float length =
            Math::Clamp(arrangement.room, size.min, size.flexible > 0 ? Math::INFINITE : size.preferred);
        Place(*listed[index], axis, AlignedOffset(axis, length), length);
    }
    memory.placedUpTo = listed.size();
}

} // namespace Engine
