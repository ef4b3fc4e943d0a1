/*
 * Times a drawn frame of a test scene filled with models, with post-processing off or on. The
 * setup opens an offscreen device and mounts the content before it loads the scene and its models
 * from there. The counters are the renderer's statistics as they stand after the last pass.
 */
#include "engine/assets/Resources.h"
#include "engine/loop/Runtime.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/post/PostProcessLayer.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "platform/window/GameWindow.h"
#include "support/engine/TestContent.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

void Scatter(std::string_view model, int count, float spacing)
{
    constexpr int ROW_LENGTH = 10;
    for (int index = 0; index < count; ++index) {
        // Rows of ten around the middle: index 23 is cell (-2, 2), which a spacing of 1.3 puts at
        // x = -2.6 and z = (2 + 2) * 1.3 = 5.2.
        const Vector2 cell(index % ROW_LENGTH - ROW_LENGTH / 2, index / ROW_LENGTH);
        Instantiate(*Resources::Require<Template>(model), Vector3(cell.x, 0, cell.y + 2) * spacing, Math::IDENTITY);
    }
}

/// Target: 33 ms at 1280 by 720 on the software renderer. The argument switches post-processing on.
void DrawABattle(benchmark::State& state)
{
    const Runtime runtime(std::make_unique<VirtualClock>());
    OpenOffscreenDevice();
    Testing::MountTestContent("courtyard");
    Global<Scenes>().LoadNow("Courtyard");
    Global<Scenes>().FindComponent<PostProcessLayer>()->SetEnabled(state.range(0) != 0);
    Scatter("Models/Sentry", 8, 1.0f);
    Scatter("Models/Crate", 60, 1.3f);

    RenderSystem& system = Global<RenderSystem>();
    // Reading back even one pixel has to wait for the finished picture, so the time covers the
    // drawing and not just its submission.
    const auto drawAndWait = [&] { system.CaptureScreen().ReadPixels({0, 0, 1, 1}); };
    drawAndWait();
    for (auto _ : state) {
        drawAndWait();
    }
    state.counters["calls"] = system.statistics.drawCalls;
    state.counters["triangles"] = system.statistics.triangles;
}
BENCHMARK(DrawABattle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
} // namespace Engine
