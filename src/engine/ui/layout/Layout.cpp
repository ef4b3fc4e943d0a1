#include "engine/ui/layout/Layout.h"

#include "base/containers/Lists.h"
#include "base/object/ScopeExit.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutMemory.h"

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

/// Forgets what the rectangle and each around it up to the outermost group measured and arranged to, for it depends on
/// what lies beneath, and has each group on the way hear which of its children changed. The way up stops at a
/// rectangle that was let go already and not laid out since: the call that let it go went on from there. Null then,
/// and otherwise the outermost group. The components may be waiting for their OnEnable, which is why this does not ask
/// whether they are enabled.
RectTransform* LetGo(RectTransform& rect)
{
    LayoutMemory& memory = MemoryOf(rect);
    memory.measured = {};
    memory.isArranged = {};
    memory.tried.clear();
    RectTransform* parent = rect.Parent();
    LayoutGroup* group = parent ? parent->GetComponent<LayoutGroup>() : nullptr;
    if (!group) {
        memory.isLetGo = true;
        return &rect;
    }
    group->MarkChildChanged(rect);
    memory.isLetGo = true;
    return MemoryOf(*parent).isLetGo ? nullptr : LetGo(*parent);
}

size_t AxisIndex(Axis axis)
{
    return axis == Axis::HORIZONTAL ? 0 : 1;
}

/// Skips a rectangle that nothing has marked since it was last arranged along the axis, with all beneath it, and so the
/// children of a group that came before the first of them that changed. One that is marked while it is being arranged
/// is arranged again in the next pass. A trial leaves out the children that it need not look into.
void Arrange(const SceneObject& object, Axis axis)
{
    CountVisit();
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    if (rect) {
        LayoutMemory& memory = MemoryOf(*rect);
        memory.isLetGo = false;
        if (std::exchange(memory.isArranged[AxisIndex(axis)], true)) {
            return;
        }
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
        if (const SceneObject& child = object.Child(index); !IsLeftOutOfTrial(child)) {
            Arrange(child, axis);
        }
        holder = object.GetComponent<LayoutGroup>();
    }
}

} // namespace

LayoutMemory& MemoryOf(RectTransform& rect)
{
    return rect._trialMemory ? *rect._trialMemory : rect._layoutMemory;
}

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
    LayoutMemory* memory = rect ? &MemoryOf(*rect) : nullptr;
    std::optional<LayoutSize>* remembered = memory ? &memory->measured[AxisIndex(axis)] : nullptr;
    if (remembered && *remembered) {
        return **remembered;
    }
    if (const LayoutSize* tried = rect ? TriedSizeOf(*rect, axis) : nullptr) {
        *remembered = *tried;
        return *tried;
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
        memory->isLetGo = false;
        KeepTriedSize(*rect, axis, measured);
    }
    return measured;
}

void MarkDirty(RectTransform& rect)
{
    RectTransform* root = LetGo(rect);
    if (root && root->Owner().IsActiveInHierarchy() && root->GetComponent<LayoutController>()) {
        AddUnique(Global<Backlog>().waiting, Handle(root));
    }
}

void ForgetTrials(RectTransform& rect)
{
    for (RectTransform* around = &rect; around; around = around->Parent()) {
        MemoryOf(*around).tried.clear();
        if (!around->Parent() || !around->Parent()->GetComponent<LayoutGroup>()) {
            return;
        }
    }
}

void MarkMoved(RectTransform& rect)
{
    // A group that placed the rectangle puts it back at its next layout only if it hears of the change.
    if (!std::exchange(MemoryOf(rect).isListed, false)) {
        return;
    }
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
