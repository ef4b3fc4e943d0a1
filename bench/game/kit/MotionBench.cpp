/*
 * Times one frame of the loop while a thousand scale tweens run, each on its own scene object.
 * They play back and forth instead of ending, so later frames carry the same load as the first.
 */
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "game/kit/motion/tweens/ShapeTweens.h"

#include <benchmark/benchmark.h>

namespace Halberd {
namespace {

/// Target: 0.1 ms.
void RunAThousandTweens(benchmark::State& state)
{
    const Runtime runtime(std::make_unique<VirtualClock>());
    for (int index = 0; index < 1000; ++index) {
        auto& tween = SceneObject::Create("Pulse").AddComponent<ScaleMotionTween>();
        tween.to = Math::ONE;
        tween.loopType = LoopType::PING_PONG;
        tween.PlayForward();
    }
    for (auto _ : state) {
        Global<FrameLoop>().RunFrame();
    }
}
BENCHMARK(RunAThousandTweens)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Halberd
