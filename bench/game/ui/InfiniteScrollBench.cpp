#include "base/types/TypeRegistry.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/Text.h"
#include "game/app/GameTypes.h"
#include "game/kit/toolkit/lists/InfiniteScrollView.h"
#include "game/ui/gallery/GalleryRow.h"
#include "platform/fonts/FreeTypeFonts.h"
#include "support/AllocationCount.h"
#include "support/engine/TestContent.h"

#include <benchmark/benchmark.h>

namespace Halberd {
namespace {

constexpr int ROW_COUNT = 10'000;

/// Of the whole list, each frame: a row comes round every few frames.
constexpr float STEP = 0.00002f;

/// Of the sweep to the end and back before the measure, which takes every path once: each tile comes round, and the
/// ends hide the placeholders.
constexpr float WARM_STEP = 0.002f;

/// The part of the list that the measure scrolls through, away from both ends.
constexpr float MIDDLE_FROM = 0.1f;
constexpr float MIDDLE_TO = 0.9f;

/// The list's texts are made beforehand, as a screen has them in its models.
class RowTexts final : public Object
{
public:
    explicit RowTexts(bool writesTexts) : _writesTexts(writesTexts)
    {
        for (int index = 0; index < ROW_COUNT; ++index) {
            _names.push_back("Soldier " + std::to_string(index + 1));
        }
    }

    void Fill(GalleryRow& row, int dataIndex)
    {
        row.dataIndex = dataIndex;
        if (_writesTexts && dataIndex >= 0 && dataIndex < ROW_COUNT) {
            row.name->SetText(_names[dataIndex]);
        }
    }

private:
    const bool _writesTexts;
    std::vector<std::string> _names;
};

/// Steps down a list of 10,000 rows, once every row has been moved to the other end and refilled.
void RunScrollSteps(benchmark::State& state, bool writesTexts)
{
    const Runtime runtime(std::make_unique<VirtualClock>());
    SetGlobal<FontBackend>(CreateFreeTypeFonts());
    RegisterGameTypes(Global<TypeRegistry>());
    Testing::MountTestContent("recycling");
    Global<Scenes>().LoadNow("Recycling");
    Global<FrameLoop>().RunFrame();

    auto* behaviour = Global<Scenes>().FindComponent<InfiniteScrollBehaviour>();
    ScrollView& scroll = *behaviour->scroll;
    const auto texts = New<RowTexts>(writesTexts);
    const auto list = New<VerticalInfiniteScrollView<GalleryRow>>(behaviour);
    list->reindexed.Bind({texts.Get(), &RowTexts::Fill});
    list->SetCapacity(ROW_COUNT);
    for (const auto& [index, row] : list->GetActiveArea()) {
        texts->Fill(*row, index);
    }

    // To and fro between two bounds, a step at a time.
    float position = 1;
    float direction = -1;
    float lowest = 0;
    float highest = 1;
    const auto step = [&](float length) {
        if (position + direction * length < lowest || position + direction * length > highest) {
            direction = -direction;
        }
        position += direction * length;
        scroll.SetVerticalNormalizedPosition(position);
        Global<FrameLoop>().RunFrame();
    };
    for (int frame = 0; frame < 2 * static_cast<int>(1 / WARM_STEP) + 1; ++frame) {
        step(WARM_STEP);
    }
    // Near an end the buffer's tiles and the placeholders are shown and hidden, and each change of activity allocates
    // the list of the components that it reaches. The measure stays clear of that.
    position = 0.5f;
    lowest = MIDDLE_FROM;
    highest = MIDDLE_TO;
    step(STEP);

    int rowsMoved = 0;
    list->repositioned.Bind({texts.Get(), [&rowsMoved](int before, int now) { rowsMoved += std::abs(now - before); }});
    const int64_t allocationsBefore = Testing::allocationCount;
    for (auto _ : state) {
        step(STEP);
    }
    state.counters["allocations"] = double(Testing::allocationCount - allocationsBefore) / state.iterations();
    state.counters["rowsMoved"] = double(rowsMoved) / state.iterations();
}

/// Target: no allocation, though rows go round and the layout places them again, away from the ends of the list.
void WarmScrollStepOfRecyclingList(benchmark::State& state)
{
    RunScrollSteps(state, false);
}
BENCHMARK(WarmScrollStepOfRecyclingList)->Unit(benchmark::kMicrosecond);

/// The same, with a new text in each row that comes round, whose layout is what allocates.
void WarmScrollStepWithNewTexts(benchmark::State& state)
{
    RunScrollSteps(state, true);
}
BENCHMARK(WarmScrollStepWithNewTexts)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Halberd
