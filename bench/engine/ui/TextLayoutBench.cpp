#include "base/object/Global.h"
#include "engine/ui/text/TextLayout.h"
#include "platform/fonts/FreeTypeFonts.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr std::string_view ENGLISH_PARAGRAPH =
    "The docks fell at dawn. Hold the western pier until the relief column arrives, then fall back to the "
    "warehouses. Every soldier who returns earns a share of the salvage; every one who stays behind is remembered.";
constexpr std::string_view JAPANESE_PARAGRAPH =
    "夜明けに埠頭が落ちた。救援部隊が到着するまで西の桟橋を守り、その後は倉庫まで後退せよ。"
    "帰還した兵士は戦利品の分け前を得る。残った者は決して忘れられない。";

constexpr Rect PANEL = {0, 0, 480, 1000};

/// Fonts are assets, so they are made once the benchmark runs.
TextSettings BodySettings()
{
    return {.font = Font::FromFamily("Noto Sans"), .fontSize = 24};
}

/// A paragraph wrapped to a panel's width, laid out again as a text is when it is measured and drawn.
void LayOutParagraph(benchmark::State& state, std::string_view paragraph)
{
    SetGlobal<FontBackend>(CreateFreeTypeFonts());
    const TextSettings settings = BodySettings();
    TextLayout(paragraph, settings, PANEL);
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextLayout(paragraph, settings, PANEL));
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

/// A line with a figure that changes each time, as a countdown's.
void LayOutChangingEnglishLine(benchmark::State& state)
{
    SetGlobal<FontBackend>(CreateFreeTypeFonts());
    const TextSettings settings = BodySettings();
    int seconds = 0;
    for (auto _ : state) {
        const std::string line = fmt::format("Supplies arrive in {} seconds, hold the pier", ++seconds);
        benchmark::DoNotOptimize(TextLayout(line, settings, PANEL));
    }
}
BENCHMARK(LayOutChangingEnglishLine)->Unit(benchmark::kMicrosecond);

/// The English paragraph with words never laid out before, each time: what shaping itself costs.
void LayOutNewEnglishParagraph(benchmark::State& state)
{
    SetGlobal<FontBackend>(CreateFreeTypeFonts());
    const TextSettings settings = BodySettings();
    std::string paragraph(ENGLISH_PARAGRAPH);
    unsigned mixed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        for (char& letter : paragraph) {
            // Each round spells each word another way, at random.
            mixed = mixed * 1103515245u + 12345u;
            if (letter >= 'a' && letter <= 'z') {
                letter = static_cast<char>('a' + (mixed >> 16) % 26);
            }
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(TextLayout(paragraph, settings, PANEL));
    }
}
BENCHMARK(LayOutNewEnglishParagraph)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
