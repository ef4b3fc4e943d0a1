#include "base/types/TypeRegistry.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/Text.h"
#include "game/app/GameTypes.h"
#include "game/ui/toolkit/gallery/GalleryRow.h"
#include "game/ui/toolkit/lists/InfiniteScrollView.h"
#include "platform/fonts/FreeTypeFonts.h"
#include "support/AllocationCount.h"
#include "support/engine/TestContent.h"

#include <benchmark/benchmark.h>

namespace Halberd {
namespace {

constexpr int ROW_COUNT = 10'000;

/// Of the whole list, each frame: a row comes round every few frames.
constexpr float STEP = 0.00002f;

/// Enough for every tile to come round and be refilled.
constexpr int WARM_FRAMES = 200;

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
    list->reindexed.Add({texts.Get(), &RowTexts::Fill});
    list->SetCapacity(ROW_COUNT);
    for (const auto& [index, row] : list->GetActiveArea()) {
        texts->Fill(*row, index);
    }

    // Down to the end and back up, a step at a time.
    float position = 1;
    float direction = -1;
    const auto step = [&] {
        if (position + direction * STEP < 0 || position + direction * STEP > 1) {
            direction = -direction;
        }
        position += direction * STEP;
        scroll.SetVerticalNormalizedPosition(position);
        Global<FrameLoop>().RunFrame();
    };
    for (int frame = 0; frame < WARM_FRAMES; ++frame) {
        step();
    }

    int rowsMoved = 0;
    list->repositioned.Add({texts.Get(), [&rowsMoved](int before, int now) { rowsMoved += std::abs(now - before); }});
    const int64_t allocationsBefore = Testing::allocationCount;
    for (auto _ : state) {
        step();
    }
    state.counters["allocations"] = double(Testing::allocationCount - allocationsBefore) / state.iterations();
    state.counters["rowsMoved"] = double(rowsMoved) / state.iterations();
}

/// Target: no allocation, though rows go round and the layout places them again.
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
