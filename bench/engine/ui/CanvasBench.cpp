/*
 * Times frames of a canvas of a thousand graphics, once left alone and once with a single text
 * fading. RunCanvasFrames builds the tiles and uses one closure for warm-up and measurement: it
 * applies the change, runs a frame, empties the draw list and raises the event that collects draw
 * calls into it. Allocations and layout rebuilds are read from running totals before and after the
 * loop, then divided by its iterations.
 */
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/text/Text.h"
#include "platform/fonts/FreeTypeFonts.h"
#include "support/AllocationCount.h"
#include "support/engine/TestContent.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

// A tile is four graphics, its own image, two images inside it and a text, so 250 tiles make the
// thousand.
constexpr int TILE_COUNT = 250;

Image& NewImage(SceneObject& parent)
{
    return SceneObject::Create("Image", &parent).AddComponent<Image>();
}

/// Tiles of three images and a text each. Returns the first text.
Text& BuildThousandGraphics()
{
    SceneObject& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>().Owner();
    canvas.AddComponent<GridLayoutGroup>().SetCellSize({60, 50});
    for (int index = 0; index < TILE_COUNT; ++index) {
        SceneObject& tile = NewImage(canvas).Owner();
        NewImage(tile).SetFillAmount(0.5f);
        SceneObject::Create("Label", &tile).AddComponent<Text>().SetText("Lv " + std::to_string(index));
        NewImage(tile).SetColor(Color::CYAN.WithAlpha(0.2f));
    }
    return *canvas.GetComponentInChildren<Text>();
}

/// A whole frame, and all that the canvas does towards drawing it.
void RunCanvasFrames(benchmark::State& state, FunctionRef<void(Text&)> change)
{
    const Runtime runtime(std::make_unique<VirtualClock>());
    SetGlobal<FontBackend>(CreateFreeTypeFonts());
    Global<Scenes>().CreateEmpty("Bench");
    Testing::MountEngineContent();
    Text& text = BuildThousandGraphics();

    DrawList list;
    const auto runFrame = [&] {
        change(text);
        Global<FrameLoop>().RunFrame();
        // Emptied before each collection, so that "drawCalls" at the end counts the last frame's
        // calls and not the sum of them all.
        list.calls.clear();
        Global<RenderSystem>().collectingDrawCalls.Raise(list);
    };
    // Both warm-up frames come before the totals are read, so that the first layout and the growth
    // of buffers are not counted.
    runFrame();
    runFrame();

    const int64_t allocationsBefore = Testing::allocationCount;
    const int layoutsBefore = Layout::RebuildCount();
    for (auto _ : state) {
        runFrame();
    }
    // Held as a double, so that the division below keeps fractions: 3 allocations in 2 frames give
    // 1.5, not 1.
    const double allocations = Testing::allocationCount - allocationsBefore;
    const double layouts = Layout::RebuildCount() - layoutsBefore;
    state.counters["allocations"] = allocations / state.iterations();
    state.counters["layouts"] = layouts / state.iterations();
    state.counters["drawCalls"] = list.calls.size();
}

/// Target: no layout, no allocation and at most 20 draw calls.
void UnchangedCanvasOfThousandGraphics(benchmark::State& state)
{
    RunCanvasFrames(state, [](Text&) {});
}
BENCHMARK(UnchangedCanvasOfThousandGraphics)->Unit(benchmark::kMicrosecond);

void OneOfThousandGraphicsFades(benchmark::State& state)
{
    // Changes the alpha in each frame without drifting: from 1 it goes to 0.5, then 1.5 - 0.5
    // brings it back to 1.
    RunCanvasFrames(state, [](Text& text) { text.SetRendererAlpha(1.5f - text.RendererAlpha()); });
}
BENCHMARK(OneOfThousandGraphicsFades)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
