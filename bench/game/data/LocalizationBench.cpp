/*
 * Measures one localized text lookup by key, in time and in allocations per iteration, with a
 * made-up text loaded for each known key.
 */
#include "engine/loop/Runtime.h"
#include "framework/game/Game.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "support/AllocationCount.h"

#include <benchmark/benchmark.h>

namespace Halberd {
namespace {

void TextLookup(benchmark::State& state)
{
    const Runtime runtime(std::make_unique<VirtualClock>());
    TextTable texts;
    for (const std::string& key : Localization::AllKeys()) {
        texts.Add(key, "The text that belongs to " + key);
    }
    Game::Instance().models.CreateModel<LocalizationModel>().AddContent(texts);

    // One lookup before the count is read, so that anything allocated only by the first use stays
    // out of the result. The counter would otherwise spread that cost over the iterations.
    benchmark::DoNotOptimize("GUILD_HUB_SEASON_TIMER"_key.ToUpper().data());
    const int64_t allocationsBefore = Testing::allocationCount;
    for (auto _ : state) {
        benchmark::DoNotOptimize("GUILD_HUB_SEASON_TIMER"_key.ToUpper().data());
    }
    // Target: none.
    state.counters["allocations"] = double(Testing::allocationCount - allocationsBefore) / state.iterations();
}
BENCHMARK(TextLookup);

} // namespace
} // namespace Halberd
