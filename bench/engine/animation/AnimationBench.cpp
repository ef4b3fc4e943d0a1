/*
 * Times frames of the engine's loop under two loads: ten objects that share one animator graph of
 * ten layers, and a thousand running tweens. The graph is written as YAML, compiled by the content
 * tool, turned into JSON text and read back from it, so the animators play what the tool produces.
 * Each benchmark makes its Runtime first, builds its objects and leaves the timed loop to
 * RunFrames.
 */
#include "base/types/TypeRegistry.h"
#include "content-tool/animation/GraphSource.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorGraph.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr int BONE_COUNT = 16;
constexpr int UPPER_BONE_COUNT = 4;

class Watcher final : public StateBehaviour
{
    DECLARE_TYPE(Watcher, StateBehaviour);

    // Keeps the state's address in use, so that the call is not optimised down to nothing.
    void OnStateUpdate(Animator&, const AnimatorStateInfo& state, int) override { benchmark::DoNotOptimize(&state); }
};

// Doubled braces are literal ones to fmt, so bone 0 yields "Bone0: {rotation: {0: [5, 1, 2],
// ...}}, ". The comma left after the last bone is allowed in a YAML flow mapping.
std::string SwingBones(int count)
{
    std::string objects;
    for (int bone = 0; bone < count; ++bone) {
        objects +=
            fmt::format("Bone{}: {{rotation: {{0: [5, 1, 2], 25%: [30, 4, 3], 50%: 1, 75%: [-30, 2, 1]}}}}, ", bone);
    }
    return objects;
}

/// A soldier at his busiest: he strafes through a blend of two clips, aims, recoils and reloads. The other layers idle.
Ref<AnimatorController> BusyGraph()
{
    std::string source = fmt::format(R"(
parameters: {{X: 0.6, Z: 0.8, Go: trigger}}
clips:
  Ahead: {{length: 0.8, loop: true, move: [0, 0, 2], objects: {{{}}}}}
  Aside: {{like: Ahead, move: [2, 0, 0]}}
  Upper: {{length: 0.3, loop: true, objects: {{{}}}}}
layers:
  Legs: {{behaviours: [Watcher], states: {{Walk: {{blend: [X, Z], at: {{0 1: Ahead, 1 0: Aside}}}}}}}}
)",
                                     SwingBones(BONE_COUNT), SwingBones(UPPER_BONE_COUNT));
    // Layers 1 to 3 play Upper in state A, while 4 to 9 have a state without a clip. Layer 1 is
    // the only one of these that is not additive. Nothing here sets Go, the trigger that each
    // transition to B waits for.
    for (int layer = 1; layer < 10; ++layer) {
        source += fmt::format(
            "  Layer{}: {{additive: {}, behaviours: [Watcher], states: {{A: {}, B: }}, transitions: {{A -> B: Go}}}}\n",
            layer, layer > 1, layer <= 3 ? "Upper" : "");
    }
    // The source names Watcher as a behaviour, so the type is registered before the graph is
    // compiled and read.
    Global<TypeRegistry>().Add<Watcher>();
    const Json stored = ContentTool::CompileGraph(ContentTool::YamlNode::Parse(source, "Busy"));
    return Cast<AnimatorController>(AnimatorGraph::Read({"Busy", stored.ToText()}).front());
}

void RunFrames(benchmark::State& state)
{
    // No frame is run beforehand, so what the first one does once counts in the average.
    for (auto _ : state) {
        Global<FrameLoop>().RunFrame();
    }
}

/// Target: 0.1 ms.
void TenAnimatorsOfTenLayers(benchmark::State& state)
{
    const Runtime runtime(std::make_unique<VirtualClock>());
    const Ref<AnimatorController> graph = BusyGraph();
    for (int soldier = 0; soldier < 10; ++soldier) {
        SceneObject* bone = &SceneObject::Create("Soldier");
        Animator& animator = bone->AddComponent<Animator>();
        animator.SetController(graph);
        animator.applyRootMotion = true;
        for (int index = 0; index < BONE_COUNT; ++index) {
            // Each bone becomes the parent of the next, which makes a chain sixteen deep under the
            // soldier, not sixteen siblings.
            bone = &SceneObject::Create(fmt::format("Bone{}", index), bone);
        }
    }
    RunFrames(state);
}
BENCHMARK(TenAnimatorsOfTenLayers)->Unit(benchmark::kMillisecond);

/// Target: 0.1 ms.
void AThousandTweens(benchmark::State& state)
{
    const Runtime runtime(std::make_unique<VirtualClock>());
    for (int index = 0; index < 1000; ++index) {
        SceneObject& object = SceneObject::Create("Widget");
        const auto scale = [&object](float value) { object.transform.SetLocalScale(Vector3(value)); };
        // The duration is huge so that the tweens do not end while frames are timed, which would
        // leave the later frames less to do.
        Tweens::Start(object, {.duration = 1e6f, .ease = Ease::OUT_CUBIC, .onUpdate = {&object, scale}});
    }
    RunFrames(state);
}
BENCHMARK(AThousandTweens)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
