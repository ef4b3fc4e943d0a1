/*
 * Times a frame in which ten thousand objects each hold one component that only adds to a counter,
 * so that the figure is mostly the cost of reaching them.
 */
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/Component.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

class Counter : public Component
{
    DECLARE_TYPE(Counter, Component);

    void OnUpdate() override { ++_frames; }

    int _frames = 0;
};

/// Target: 0.2 ms.
void UpdateTenThousandComponents(benchmark::State& state)
{
    const Runtime runtime(std::make_unique<VirtualClock>());
    for (int index = 0; index < 10'000; ++index) {
        SceneObject::Create("Counter").AddComponent<Counter>();
    }
    // Run untimed, so that first-frame work for new components stays out of the figure.
    Global<FrameLoop>().RunFrame();
    for (auto _ : state) {
        Global<FrameLoop>().RunFrame();
    }
}
BENCHMARK(UpdateTenThousandComponents)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
