/*
 * Times whole updates of a world in which a chosen number of agents run the same brain, a sequence
 * of twenty actions. MakeBrain builds that brain for one action type, and WorldTick gives each
 * agent a module made from it. The first update happens before the measurement, then the time and
 * the allocations of each later one are taken. One action type overrides nothing and the other
 * does a little work, so their difference is the cost of that work.
 */
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/trees/ActionBehaviourNode.h"
#include "ai/runtime/trees/BehaviourTree.h"
#include "ai/runtime/trees/CompositeNodes.h"
#include "ai/runtime/world/Environment.h"
#include "base/log/Console.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "support/AllocationCount.h"

#include <benchmark/benchmark.h>

namespace Quillon {

namespace {

constexpr int ACTION_COUNT = 20;

class TrivialAction final : public ActionBehaviourNode
{
    DECLARE_TYPE(TrivialAction, ActionBehaviourNode);
};

/// Does what most real actions do: checks its agent, binds a hook, reads a symbol and writes one.
class CountingAction final : public ActionBehaviourNode
{
    DECLARE_TYPE(CountingAction, ActionBehaviourNode);

    void Start() override
    {
        if (RequireValidAgent()) {
            BindTreeInherentInteruption();
        }
    }

    // MakeBrain sets one symbol as both parameter and output, and the XOR flips it: 0 ^ 1 is 1, 1
    // ^ 1 is 0. So the value written differs from the one read, and it cannot overflow however
    // long the run.
    void Step() override { SetOutput<int>(0, Parameter<int>(0) ^ 1); }
};

template <class Action>
Ref<BehaviourBrain> MakeBrain()
{
    const auto tree = New<BehaviourTree>();
    const auto counter = New<Symbol>("counter", SymbolSource::BEHAVIOUR, SymbolType::INT, 0);
    tree->rootSource->AddSymbol(counter);
    tree->SetRoot(New<SequenceBehaviourNode>());
    for (int index = 0; index < ACTION_COUNT; ++index) {
        const auto action = New<Action>();
        tree->Root()->AddChild(action);
        action->dataProxy->parameters = {counter};
        action->dataProxy->outputs = {counter};
    }
    const auto brain = New<BehaviourBrain>();
    brain->btBehaviours.push_back({"main", tree, true});
    return brain;
}

/// Whole ticks of a world whose agents all run one sequence. "node" should stay below 50 ns for trivial actions,
/// whatever the number of agents, and "allocations" at zero.
template <class Action>
void WorldTick(benchmark::State& state)
{
    const ConsoleCapture mute(ConsoleCapture::Terminal::MUTE);
    const Runtime runtime(std::make_unique<VirtualClock>());
    Global<Scenes>().CreateEmpty("Bench");
    const Ref<BehaviourBrain> brain = MakeBrain<Action>();
    const auto world = New<Environment>(0);
    for (int index = 0; index < state.range(0); ++index) {
        const auto agent = New<Agent>();
        agent->actor = New<Actor>(SceneObject::Create("Agent"));
        agent->AddModule(New<BehaviourModule>(brain));
        world->AddAgent(agent);
    }
    float time = 1;
    // Resuming and updating once out here keeps the work of starting out of both the time and the
    // allocations.
    world->Resume(time);
    world->Update(time);

    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = Testing::allocationCount;
        world->Update(++time);
        allocations += Testing::allocationCount - before;
    }
    // A sum over the whole run and not an average, so that even one stray allocation shows.
    state.counters["allocations"] = static_cast<double>(allocations);
    // The two flags together give seconds for one action: the count is multiplied by the
    // iterations, divided into the time. With 100 agents a tick covers 100 * 20 = 2000 actions, so
    // a tick of 100 microseconds reads as 50 ns.
    state.counters["node"] =
        benchmark::Counter(static_cast<double>(state.range(0) * ACTION_COUNT),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    world->Dispose();
    brain->Dispose();
}

BENCHMARK(WorldTick<TrivialAction>)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(WorldTick<CountingAction>)->Arg(10)->Arg(1000);

} // namespace

} // namespace Quillon
