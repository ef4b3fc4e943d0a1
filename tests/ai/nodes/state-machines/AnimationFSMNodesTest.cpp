/*
 * Runs state machines written as text on a spawned agent with an Animator and checks what
 * animation nodes leave in its parameters when a machine is stopped or replaced, and that a
 * waiting node holds its state.
 */
#include "ai/runtime/animation/AnimationModule.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "support/ai/BehaviourTest.h"

namespace Quillon {

namespace {

class AnimationFSMNodesTest : public BehaviourTest
{
protected:
    AnimationFSMNodesTest()
    {
        content.Mount({{"Body.animator.yaml", R"(
parameters: {Wave: trigger, Crouch: false, Pace: 0}
behaviours: [StateMachineWatcher]
states: {Stand: , Wave: }
transitions: {Stand -> Wave: Wave, Wave -> Stand: }
)"}});
        animator = &agent->actor->sceneObject->AddComponent<Animator>();
        animator->SetController(Resources::Load<AnimatorController>("Body"));
        const auto animators = New<AnimationCollection>();
        animators->animatorWrappers.push_back({.listenChangedStates = true, .animator = animator});
        agent->AddModule(New<AnimationModule>(animators));
    }

    // Created before the constructor's body runs, which needs the agent for its Animator and
    // module.
    const Ref<Agent> agent = SpawnAgent();
    Handle<Animator> animator;
};

TEST_F(AnimationFSMNodesTest, AStopUndoesABoolAndALock)
{
    FsmModule& module = RunMachine(*agent, R"(states: {A: {"Animation/Trigger [bool]": ["Crouch", true]}})");
    Tick();
    EXPECT_TRUE(animator->GetBool("Crouch"));

    RunMachine(*agent, R"(states: {A: {Animation/Lock Trigger: "Pace"}})");
    EXPECT_FALSE(animator->GetBool("Crouch"));
    // Layer 1 lets this machine run beside the one that holds the lock instead of replacing it.
    // Its 2 reaches the parameter once Machine2, and with it the lock, has stopped.
    RunMachine(*agent, R"({layer: 1, states: {A: {"Animation/Trigger [int]": ["Pace", 2]}}})");
    Tick();
    EXPECT_EQ(animator->GetInteger("Pace"), 0);
    module.StopFSM("Machine2");
    Tick();
    EXPECT_EQ(animator->GetInteger("Pace"), 2);
}

TEST_F(AnimationFSMNodesTest, PlayAndWaitHoldsItsStateUntilTheAnimationHasEnded)
{
    FsmModule& module = RunMachine(*agent, R"(
states: {A: {before: {Animation/Play And Wait: ["Wave", "Base Layer.Wave"]}, to: {B: }}, B: }
)");
    Tick(5);
    // Started again in the middle of its wait, the machine must still be held in state 0.
    module.StartFSM("Machine1");
    Tick(5);
    EXPECT_EQ(StateOf(*agent), 0);
    EXPECT_TRUE(RunUntil([&] { return StateOf(*agent) == 1; }, 2));
}

} // namespace

} // namespace Quillon
