#include "engine/ui/layout/LayoutTrial.h"

#include "base/Error.h"
#include "base/object/Global.h"
#include "base/object/ScopeExit.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutMemory.h"
#include "engine/ui/text/Text.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Engine {
namespace {

/// The trial that runs, kept where every process-wide value is, so that a test's reset forgets it.
struct RunningTrial
{
    const LayoutTrial::Variants* variants = nullptr;
    /// What trials in a language share what they measure by, or none.
    std::optional<int> shared;
    /// The looked-at texts' objects and every object above them up to the root.
    std::unordered_set<const SceneObject*> around;
    /// Each language and reading that trials have shared measures by, in the order first asked for.
    std::vector<std::pair<std::string, std::size_t>> readings;
};

RunningTrial& Running()
{
    return Global<RunningTrial>();
}

int ReadingId(const std::string& label, std::size_t reading)
{
    std::vector<std::pair<std::string, std::size_t>>& readings = Running().readings;
    const auto found = std::ranges::find(readings, std::pair(label, reading));
    if (found != readings.end()) {
        return static_cast<int>(found - readings.begin());
    }
    readings.emplace_back(label, reading);
    return static_cast<int>(readings.size() - 1);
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

/// Whether the trial lays the object and what lies beneath it out in full.
bool LooksInto(const SceneObject& object)
{
    const RunningTrial& running = Running();
    return !running.shared || running.around.contains(&object);
}

/// The hierarchies of layout beneath one that was laid out, which its sizes reach through their anchors, where the
/// trial looks.
void ArrangeNested(const SceneObject& object)
{
    const bool isGroup = object.GetComponent<LayoutGroup>() != nullptr;
    for (const Ref<SceneObject>& child : object.Children()) {
        if (!child->IsActiveInHierarchy() || !LooksInto(*child)) {
            continue;
        }
        if (!isGroup && FindEnabled<LayoutController>(*child)) {
            Layout::Arrange(*child);
        }
        ArrangeNested(*child);
    }
}

/// What the trial measured the rectangle to before, along the axis, and its own memory with it; null where that memory
/// does not hold, for the rectangle or something beneath it changed since.
TriedSize* FindTried(RectTransform& rect, Axis axis, LayoutMemory*& own)
{
    const RunningTrial& running = Running();
    own = running.shared ? Layout::MemoryOf(rect).own : nullptr;
    if (!own || !own->measured[axis == Axis::HORIZONTAL ? 0 : 1]) {
        own = nullptr;
        return nullptr;
    }
    const auto found = std::ranges::find_if(
        own->tried, [&](const TriedSize& tried) { return tried.reading == *running.shared && tried.axis == axis; });
    return found == own->tried.end() ? nullptr : &*found;
}

} // namespace

LayoutTrial::Variants::Variants(std::initializer_list<std::pair<const Text* const, TextVariant>> given) : _given(given)
{
}

LayoutTrial::Variants LayoutTrial::Variants::InLanguage(std::string label, std::size_t reading)
{
    Variants variants;
    variants._shared = ReadingId(label, reading);
    variants._label = std::move(label);
    variants._reading = reading;
    return variants;
}

const TextVariant* LayoutTrial::Variants::Of(Text& text) const
{
    if (!_shared) {
        const auto found = _given.find(&text);
        return found == _given.end() ? nullptr : &found->second;
    }
    const auto [read, isNew] = _read.try_emplace(&text);
    if (isNew) {
        for (const TextVariant& variant : text.Variants()) {
            if (variant.label == _label) {
                read->second = variant.Reading(std::min(_reading, variant.others.size()));
            }
        }
    }
    return read->second ? &*read->second : nullptr;
}

const TextVariant* LayoutTrial::VariantOf(Text& text)
{
    const Variants* running = Running().variants;
    return running ? running->Of(text) : nullptr;
}

void LayoutTrial::Run(RectTransform& root, const Variants& variants, std::span<Text* const> looked,
                      FunctionRef<void()> look)
{
    RunningTrial& running = Running();
    if (running.variants) {
        throw InvalidOperationError("A layout trial runs already");
    }
    Placements taken;
    TakePlacements(root.Owner(), taken);
    // What the shown texts measured and arranged to must not stand for the trial's, nor the trial's for theirs.
    std::vector<LayoutMemory> scratch(taken.size());
    for (size_t index = 0; index < taken.size(); ++index) {
        RectTransform& rect = *taken[index].first;
        scratch[index].own = &rect._layoutMemory;
        rect._trialMemory = &scratch[index];
    }
    running.variants = &variants;
    running.shared = variants._shared;
    for (Text* text : looked) {
        for (const SceneObject* object = &text->Owner(); object; object = object->Parent()) {
            running.around.insert(object);
            if (object == &root.Owner()) {
                break;
            }
        }
    }
    const ScopeExit undo([&] {
        for (const auto& [rect, placement] : taken) {
            rect->RestorePlacement(placement);
            rect->_trialMemory = nullptr;
        }
        running.variants = nullptr;
        running.shared.reset();
        running.around.clear();
    });
    Layout::Arrange(root.Owner());
    ArrangeNested(root.Owner());
    look();
}

namespace Layout {

const LayoutSize* TriedSizeOf(RectTransform& rect, Axis axis)
{
    LayoutMemory* own = nullptr;
    const TriedSize* tried = FindTried(rect, axis, own);
    // A height follows from the width that the trial gives the rectangle.
    return tried && (axis == Axis::HORIZONTAL || tried->width == rect.Size().x) ? &tried->size : nullptr;
}

void KeepTriedSize(RectTransform& rect, Axis axis, const LayoutSize& size)
{
    LayoutMemory* own = nullptr;
    TriedSize* tried = FindTried(rect, axis, own);
    if (!own) {
        return;
    }
    const TriedSize kept = {*Running().shared, axis, rect.Size().x, size};
    if (tried) {
        *tried = kept;
    } else {
        own->tried.push_back(kept);
    }
}

bool IsLeftOutOfTrial(const SceneObject& object)
{
    if (LooksInto(object)) {
        return false;
    }
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) {
        return false;
    }
    // A fitter would size the rectangle otherwise than its group places it, and is left to run.
    bool isSizedByItself = false;
    ForEachEnabled<LayoutController>(object, [&](const LayoutController& controller) {
        isSizedByItself = isSizedByItself || !controller.GetType().IsA(TypeOf<LayoutGroup>());
    });
    return !isSizedByItself && TriedSizeOf(*rect, Axis::HORIZONTAL) && TriedSizeOf(*rect, Axis::VERTICAL);
}

} // namespace Layout
} // namespace Engine
