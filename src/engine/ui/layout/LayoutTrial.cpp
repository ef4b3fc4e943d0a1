#include "engine/ui/layout/LayoutTrial.h"

#include "base/Error.h"
#include "base/object/Global.h"
#include "base/object/ScopeExit.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutMemory.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {

/// The variants of the trial that runs, kept where every process-wide value is, so that a test's reset forgets it.
struct RunningTrial
{
    const LayoutTrial::Variants* variants = nullptr;
};

const LayoutTrial::Variants*& Running()
{
    return Global<RunningTrial>().variants;
}

using Placements = std::vector<std::pair<RectTransform*, RectTransform::Placement>>;

void TakePlacements(const SceneObject& object, Placements& taken)
{
    if (RectTransform* rect = object.GetComponent<RectTransform>()) {
        taken.emplace_back(rect, rect->GetPlacement());
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        TakePlacements(*child, taken);
    }
}

/// The hierarchies of layout beneath one that was laid out, which its sizes reach through their anchors.
void ArrangeNested(const SceneObject& object)
{
    const bool isGroup = object.GetComponent<LayoutGroup>() != nullptr;
    for (const Ref<SceneObject>& child : object.Children()) {
        if (!child->IsActiveInHierarchy()) {
            continue;
        }
        if (!isGroup && FindEnabled<LayoutController>(*child)) {
            Layout::Arrange(*child);
        }
        ArrangeNested(*child);
    }
}

} // namespace

const TextVariant* LayoutTrial::VariantOf(const Text& text)
{
    const LayoutTrial::Variants* running = Running();
    if (!running) {
        return nullptr;
    }
    const auto found = running->find(&text);
    return found == running->end() ? nullptr : &found->second;
}

void LayoutTrial::Run(RectTransform& root, const Variants& variants, FunctionRef<void()> look)
{
    if (Running()) {
        throw InvalidOperationError("A layout trial runs already");
    }
    Placements taken;
    TakePlacements(root.Owner(), taken);
    // What the shown texts measured and arranged to must not stand for the trial's, nor the trial's for theirs.
    std::vector<LayoutMemory> scratch(taken.size());
    for (size_t index = 0; index < taken.size(); ++index) {
        taken[index].first->_trialMemory = &scratch[index];
    }
    Running() = &variants;
    const ScopeExit undo([&] {
        for (const auto& [rect, placement] : taken) {
            rect->RestorePlacement(placement);
            rect->_trialMemory = nullptr;
        }
        Running() = nullptr;
    });
    Layout::Arrange(root.Owner());
    ArrangeNested(root.Owner());
    look();
}

} // namespace Engine
