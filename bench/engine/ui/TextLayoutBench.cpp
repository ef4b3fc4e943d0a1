#include "base/object/Global.h"
#include "engine/ui/text/TextLayout.h"
#include "platform/fonts/FreeTypeFonts.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

constexpr std::string_view ENGLISH_PARAGRAPH =
    "The docks fell at dawn. Hold the western pier until the relief column arrives, then fall back to the "
    "warehouses. Every soldier who returns earns a share of the salvage; every one who stays behind is remembered.";
constexpr std::string_view JAPANESE_PARAGRAPH =
    "夜明けに埠頭が落ちた。救援部隊が到着するまで西の桟橋を守り、その後は倉庫まで後退せよ。"
    "帰還した兵士は戦利品の分け前を得る。残った者は決して忘れられない。";

/// A paragraph wrapped to a panel's width, as a dialogue box lays it out each time its text changes.
void LayOutParagraph(benchmark::State& state, std::string_view paragraph)
{
    SetGlobal<FontBackend>(CreateFreeTypeFonts());
    const TextSettings settings = {.font = Font::FromFamily("Noto Sans"), .fontSize = 24};
    const Rect panel = {0, 0, 480, 1000};
    TextLayout(paragraph, settings, panel);
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextLayout(paragraph, settings, panel));
    }
}

void LayOutEnglishParagraph(benchmark::State& state)
{
    LayOutParagraph(state, ENGLISH_PARAGRAPH);
}
BENCHMARK(LayOutEnglishParagraph)->Unit(benchmark::kMicrosecond);

void LayOutJapaneseParagraph(benchmark::State& state)
{
    LayOutParagraph(state, JAPANESE_PARAGRAPH);
}
BENCHMARK(LayOutJapaneseParagraph)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
