#include "engine/ui/layout/Layout.h"

#include "base/containers/Lists.h"
#include "base/object/ScopeExit.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine::Layout {
namespace {

/// A rebuild resizes rectangles, which marks them again. Layouts that fight each other go on in the next frame.
constexpr int MAX_PASSES = 12;

struct Backlog : Object
{
    Backlog()
    {
        Global<FrameLoop>().Add(FramePhase::LAYOUT, {this, [] { Flush(); }});
    }

    std::vector<Handle<RectTransform>> waiting;
    std::vector<Handle<RectTransform>> inProgress;
    bool isRebuilding = false;
    int rebuildCount = 0;
    int visitCount = 0;
};

/// The components may be waiting for their OnEnable, which is why this does not ask whether they are enabled. What
/// each rectangle on the way measured and arranged to is forgotten, for it depends on what lies beneath, and each group
/// on the way hears which of its children changed.
RectTransform& ForgetUpToOutermostGroup(RectTransform& rect)
{
    rect.layoutMemory.measured = {};
    rect.layoutMemory.isArranged = {};
    RectTransform* parent = rect.Parent();
    LayoutGroup* group = parent ? parent->GetComponent<LayoutGroup>() : nullptr;
    if (!group) {
        return rect;
    }
    group->MarkChildChanged(rect);
    return ForgetUpToOutermostGroup(*parent);
}

size_t AxisIndex(Axis axis)
{
    return axis == Axis::HORIZONTAL ? 0 : 1;
}

/// Skips a rectangle that nothing has marked since it was last arranged along the axis, with all beneath it, and so the
/// children of a group that came before the first of them that changed. One that is marked while it is being arranged
/// is arranged again in the next pass.
void Arrange(const SceneObject& object, Axis axis)
{
    CountVisit();
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!object.IsActiveInHierarchy() ||
        (rect && std::exchange(rect->layoutMemory.isArranged[AxisIndex(axis)], true))) {
        return;
    }
    LayoutGroup* group = FindEnabled<LayoutGroup>(object);
    ForEachEnabled<LayoutController>(object, [&](LayoutController& fitter) {
        if (&fitter != group) {
            fitter.Arrange(axis);
        }
    });
    if (group) {
        group->Arrange(axis);
    }
    LayoutGroup* holder = object.GetComponent<LayoutGroup>();
    for (int index = holder ? holder->TakeFirstToVisit(axis) : 0; holder && index < object.ChildCount(); ++index) {
        Arrange(object.Child(index), axis);
        holder = object.GetComponent<LayoutGroup>();
    }
}

} // namespace

void Arrange(const SceneObject& root)
{
    Arrange(root, Axis::HORIZONTAL);
    Arrange(root, Axis::VERTICAL);
}

/// The components may be waiting for their OnEnable, which is why this does not ask whether they are enabled.
RectTransform& OutermostGroupAround(RectTransform& rect)
{
    RectTransform* parent = rect.Parent();
    return parent && parent->GetComponent<LayoutGroup>() ? OutermostGroupAround(*parent) : rect;
}

LayoutSize Measure(const SceneObject& object, Axis axis)
{
    CountVisit();
    RectTransform* rect = object.GetComponent<RectTransform>();
    std::optional<LayoutSize>* remembered = rect ? &rect->layoutMemory.measured[AxisIndex(axis)] : nullptr;
    if (remembered && *remembered) {
        return **remembered;
    }
    LayoutSize result;
    for (LayoutPriority priority : {LayoutPriority::ELEMENT, LayoutPriority::GROUP, LayoutPriority::GRAPHIC}) {
        ForEachEnabled<LayoutInput>(object, [&](LayoutInput& input) {
            const LayoutSize size = input.Priority() == priority ? input.Measure(axis) : LayoutSize();
            result.min = result.min < 0 ? size.min : result.min;
            result.preferred = result.preferred < 0 ? size.preferred : result.preferred;
            result.flexible = result.flexible < 0 ? size.flexible : result.flexible;
        });
    }
    const float min = std::max(result.min, 0.0f);
    const LayoutSize measured = {min, std::max(result.preferred, min), std::max(result.flexible, 0.0f)};
    if (remembered && object.IsActiveInHierarchy()) {
        *remembered = measured;
    }
    return measured;
}

void MarkDirty(RectTransform& rect)
{
    RectTransform& root = ForgetUpToOutermostGroup(rect);
    if (root.Owner().IsActiveInHierarchy() && root.GetComponent<LayoutController>()) {
        AddUnique(Global<Backlog>().waiting, Handle(&root));
    }
}

void MarkMoved(RectTransform& rect)
{
    RectTransform* parent = rect.Parent();
    if (LayoutGroup* group = parent ? parent->GetComponent<LayoutGroup>() : nullptr) {
        group->MarkChildChanged(rect);
    }
}

void Flush()
{
    Backlog& backlog = Global<Backlog>();
    if (std::exchange(backlog.isRebuilding, true)) {
        return;
    }
    const ScopeExit finish([&] { backlog.isRebuilding = false; });
    for (int pass = 0; pass < MAX_PASSES && !backlog.waiting.empty(); ++pass) {
        backlog.inProgress.clear();
        backlog.inProgress.swap(backlog.waiting);
        for (const Handle<RectTransform>& handle : backlog.inProgress) {
            if (const RectTransform* root = handle.Get()) {
                ++backlog.rebuildCount;
                Arrange(root->Owner());
            }
        }
    }
}

void RebuildNow(RectTransform& rect)
{
    MarkDirty(rect);
    Flush();
}

bool IsRebuilding()
{
    return Global<Backlog>().isRebuilding;
}

int RebuildCount()
{
    return Global<Backlog>().rebuildCount;
}

int VisitCount()
{
    return Global<Backlog>().visitCount;
}

void CountVisit()
{
    ++Global<Backlog>().visitCount;
}

} // namespace Engine::Layout
