#include "base/log/Console.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextOverlapCheck.h"
#include "platform/fonts/FreeTypeFonts.h"
#include "support/engine/TestContent.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

constexpr std::string_view WORDS = "Hold the pier until the second wave breaks ";

Text& AddParagraph(SceneObject& canvas, int characters)
{
    Text& text = SceneObject::Create("Paragraph", &canvas).AddComponent<Text>();
    text.GetRectTransform().SetOffsets({0, 0}, {600, 400});
    text.SetSettings({.font = Font::FromFamily("Play"), .fontSize = 20});
    std::string words;
    while (static_cast<int>(words.size()) < characters) {
        words += WORDS;
    }
    text.SetText(words.substr(0, characters));
    return text;
}

/// Two paragraphs of `state.range(0)` characters laid over each other, one moved a pixel and judged again once it
/// stands still: the judgement stops at the first crossings found, so the two cost what seeing each of them does,
/// which grows with its glyphs, and not what every pair of their glyphs would (0.2 ms at 800 characters, not 28).
void JudgeAParagraphOverAnother(benchmark::State& state)
{
    // Each run reports the two once.
    const ConsoleCapture reports(ConsoleCapture::Terminal::MUTE);
    const Runtime runtime(std::make_unique<VirtualClock>());
    SetGlobal<FontBackend>(CreateFreeTypeFonts());
    Global<Scenes>().CreateEmpty("Bench");
    Testing::MountEngineContent();
    Global<TextOverlapCheck>();
    SceneObject& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>().Owner();
    const int characters = static_cast<int>(state.range(0));
    AddParagraph(canvas, characters);
    RectTransform& moved = AddParagraph(canvas, characters).GetRectTransform();
    Global<FrameLoop>().RunFrame();
    Global<FrameLoop>().RunFrame();

    float shift = 1;
    for (auto _ : state) {
        moved.SetOffsets({shift, 0}, {600 + shift, 400});
        shift = 1 - shift;
        Global<FrameLoop>().RunFrame();
        Global<FrameLoop>().RunFrame();
    }
}
BENCHMARK(JudgeAParagraphOverAnother)->Arg(20)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
