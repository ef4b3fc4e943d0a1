#include "engine/loop/Runtime.h"
#include "framework/core/Game.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"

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

    for (auto _ : state) {
        benchmark::DoNotOptimize("GUILD_HUB_SEASON_TIMER"_key.ToUpper().data());
    }
}
BENCHMARK(TextLookup);

} // namespace
} // namespace Halberd
