/*
 * Runs small state machines tick by tick and checks what they did, through words written into one
 * shared journal. The fixture registers an action, a connection and a flavour under the names that
 * the machine texts use. A test then compiles a text, puts it on an agent and ticks. NotesOf hands
 * over the journal and empties it, so an expectation covers what happened since the one before.
 * The words do not say which agent wrote them, so tests with two agents rely on order and count.
 */
#include "ai/runtime/state-machines/AbstractFSMLoader.h"
#include "ai/runtime/state-machines/FSMParser.h"
#include "support/ai/BehaviourTest.h"

#include <gmock/gmock.h>

namespace Quillon {

namespace {

using testing::ElementsAre;

struct Journal
{
    std::string text;
    // Called from within the action's evaluation, so a hook can stop, restart or reset the very
    // machine that is running it.
    Delegate<void(AbstractFSMAction&)> onEvaluate;
};

class NotingAction final : public AbstractFSMAction
{
    DECLARE_TYPE(NotingAction, AbstractFSMAction);

    void Initialize() override { Note("enter"); }
    void Terminate() override { Note("leave"); }
    void Interupt() override { Note("interrupt"); }
    void Clean() override { Note("clean"); }
    void Pause() override { Note("pause"); }

    void Evaluate() override
    {
        // Noted before the hook runs, so the words of a hook that stops the machine follow "step",
        // as in "enter step interrupt clean ".
        Note("step");
        Global<Journal>().onEvaluate(*this);
    }

    void Note(const std::string& word) { Global<Journal>().text += word + " "; }
};

class WeightConnection final : public AbstractFSMConnection
{
    DECLARE_TYPE(WeightConnection, AbstractFSMConnection);

    float Evaluate() override { return Parameter<float>(0); }
};

// Does not finish by itself. It holds its state back until a test calls TerminateFor, which the
// using declaration makes public, for one agent.
class SlowFlavour final : public AbstractFSMFlavour
{
    DECLARE_TYPE(SlowFlavour, AbstractFSMFlavour);

public:
    using AbstractFSMFlavour::TerminateFor;

    void Evaluate() override { Global<Journal>().text += "flavour "; }
};

class FsmModuleTest : public BehaviourTest
{
protected:
    FsmModuleTest()
    {
        AbstractFSMLoader::LoadFSMAction<NotingAction>("Note");
        AbstractFSMLoader::LoadFSMConnection<WeightConnection>("Weight");
        AbstractFSMLoader::LoadFSMFlavour<SlowFlavour>("Slow");
    }

    std::string NotesOf(int ticks)
    {
        Tick(ticks);
        // Words written by calls made before the ticks, such as PauseFSM, are included too.
        return std::exchange(Global<Journal>().text, "");
    }

    static void OnEvaluate(std::function<void(AbstractFSMAction&)> hook)
    {
        Global<Journal>().onEvaluate = Delegate<void(AbstractFSMAction&)>::Unowned(std::move(hook));
    }

    const Ref<Agent> agent = SpawnAgent();
};

TEST_F(FsmModuleTest, AStateIsLeftByAConnectionOrInterruptedByAStop)
{
    // The connection leads from A back to A. Leaving ends the tick, and the fresh "enter" comes
    // with the next one.
    FsmModule& module = RunMachine(*agent, "states: {A: {Note: , to: {A: {Time/Time Spent: 0.07}}}}");
    EXPECT_EQ(NotesOf(2), "enter step step leave clean ");
    EXPECT_EQ(NotesOf(1), "enter step ");

    module.PauseFSM("Machine1");
    EXPECT_EQ(NotesOf(2), "pause ");
    // No tick lies between the two calls, so the resumed state takes no further step. A stop
    // writes "interrupt" where a connection writes "leave"; "clean" follows both.
    module.ResumeFSM("Machine1").StopFSM("Machine1");
    EXPECT_EQ(NotesOf(2), "interrupt clean ");
}

TEST_F(FsmModuleTest, FlavoursHoldBackOnlyTheirOwnAgent)
{
    const Ref<FSMGraph> machine = CompileMachine("states: {A: {before: Slow, Note: }}");
    RunMachine(*agent, machine);
    RunMachine(*SpawnAgent(), machine);
    EXPECT_EQ(NotesOf(3), "enter flavour enter flavour ");

    // Both agents run the same graph and thus the same flavour object. Ending it for one of them
    // must yield a single "step", not two.
    Cast<SlowFlavour>(machine->graph->startNode->content->preFlavours[0])->TerminateFor(*agent);
    EXPECT_EQ(NotesOf(1), "step ");
}

TEST_F(FsmModuleTest, TransitionsAreDrawnByTheirWeights)
{
    RunMachine(*agent, R"(
blackboard: {rare: 0, common: 0}
states:
  Fork: {to: {Never: {Weight: 0.0}, Rare: {Weight: 1.0}, Nor: {Weight: -5.0}, Common: {Weight: 3.0}}}
  Rare: {"Math/Increment [int]": [rare, 1], to: {Fork: }}
  Common: {"Math/Increment [int]": [common, 1], to: {Fork: }}
  Never:
  Nor:
)");
    // A round takes two ticks, one in Fork and one in the drawn state, so 800 ticks make 400
    // draws. Rare has weight 1 of 1 + 3, hence about 100 of them. Never and Nor have no way out,
    // so a single draw of either would keep the sum below 400.
    Tick(800);
    EXPECT_NEAR(Blackboard(*agent).Get<int>("rare"), 100, 25);
    EXPECT_EQ(Blackboard(*agent).Get<int>("rare") + Blackboard(*agent).Get<int>("common"), 400);
}

TEST_F(FsmModuleTest, AWaitThatWasCutShortDoesNotLengthenTheNext)
{
    FsmModule& module = RunMachine(*agent, R"(states: {A: {"Wait/Wait [Time]": 0.19, to: {B: }}, B: })");
    Tick(2);
    // Restarts the machine two ticks into its wait. The checks pin the new wait to the tick: still
    // in A after five, in B after the sixth.
    module.StartFSM("Machine1");
    Tick(5);
    EXPECT_EQ(StateOf(*agent), 0);
    Tick();
    EXPECT_EQ(StateOf(*agent), 1);
}

TEST_F(FsmModuleTest, ALockDefersTheLastRequestUntilItsScopeEnds)
{
    // Compiled first, so this is "Machine1" although it is run second; the machine with Other is
    // "Machine2".
    const Ref<FSMGraph> locking = CompileMachine(R"(
states:
  Hold: {before: Control/Start Lock Scope, to: {Free: {Time/Time Spent: 0.1}}}
  Free: {before: Control/End Lock Scope, Note: }
)");
    FsmModule& module = RunMachine(*agent, "states: {Other: }");
    RunMachine(*agent, locking);
    Tick();
    // Both requests arrive while Hold has the lock, so Machine1 stays listed. Free ends the lock
    // before its action steps, and the last request, the start of Machine2, then interrupts it.
    module.StopFSM("Machine1").StartFSM("Machine2");
    EXPECT_THAT(module.GetRunningFSMNames(), ElementsAre("Machine1"));
    EXPECT_EQ(NotesOf(3), "enter interrupt clean ");
    EXPECT_THAT(module.GetRunningFSMNames(), ElementsAre("Machine2"));

    module.StartFSM("Machine1");
    Tick();
    // Here the stop is the last request, so it replaces the start and nothing runs after the lock.
    module.StartFSM("Machine2").StopFSM("Machine2");
    Tick(3);
    EXPECT_THAT(module.GetRunningFSMNames(), ElementsAre());

    module.StartFSM("Machine1");
    Tick();
    // With true the start passes the lock and takes effect without a tick.
    EXPECT_THAT(module.StartFSM("Machine2", true).GetRunningFSMNames(), ElementsAre("Machine2"));
}

TEST_F(FsmModuleTest, AKillStopsItsOwnLayerOnly)
{
    RunMachine(*agent, "states: {A: Control/Stop FSM}");
    FsmModule& module = RunMachine(*agent, "{layer: 1, states: {A: Note}}");
    EXPECT_EQ(NotesOf(1), "enter step ");
    EXPECT_THAT(module.GetRunningFSMNames(), ElementsAre("Machine2"));
}

TEST_F(FsmModuleTest, AnActionMayStopItsOwnMachineOrAnothersInTheSameState)
{
    const Ref<FSMGraph> machine = CompileMachine("states: {A: {Note: , to: {B: }}, B: }");
    const Ref<Agent> other = SpawnAgent();
    FsmModule& own = RunMachine(*agent, machine);
    FsmModule& others = RunMachine(*other, machine);
    // Stops the other agent's run of the same graph in the middle of this agent's step. The
    // current agent must be unchanged afterwards, since the action object is shared.
    OnEvaluate([&](AbstractFSMAction& action) {
        others.StopFSM("Machine1");
        EXPECT_EQ(&action.CurrentAgent(), agent.Get());
        own.StartFSM("Machine1");
    });
    EXPECT_EQ(NotesOf(1), "enter step interrupt clean interrupt clean ");
    // The restart wins over the open connection to B, so the agent is in A again.
    EXPECT_EQ(StateOf(*agent), 0);

    // A reset during the step drops the machine without "interrupt" or "clean", and the two
    // remaining ticks find nothing to run.
    OnEvaluate([&](AbstractFSMAction&) { own.Reset(); });
    EXPECT_EQ(NotesOf(3), "enter step ");
}

TEST_F(FsmModuleTest, PiecesThatAreRegisteredLateTakeTheirPlaces)
{
    // The start node is given by position: entry 1 is the node with id 3, whereas bounds refer to
    // ids. Nothing named "Late" is registered yet, and flavour 7 is not listed at all, but the
    // text still parses.
    const Ref<FSMGraph> machine = FSMParser::Parse("AI/Late", R"({"name": "Late", "startNode": 1, "tags": ["slow"],
        "flavour": [{"id": 9, "name": "Late", "symbols": []}],
        "nodes": [{"id": 5, "action": "Late", "flavour": [7, 9]}, {"id": 3, "action": "Late"}],
        "bounds": [{"from": 3, "to": 5, "link": "Late", "parameters": [{"name": "w", "source": 3, "type": 3, "initValue": 1}],
                    "symbols": [{"name": "w", "source": 3, "type": 3, "initValue": 1}]}]})");
    EXPECT_EQ(Provider<FSMGraph>::Instance().Get("Late"), machine);
    EXPECT_THAT(RunMachine(*agent, machine).GetFSMKeyByTag("slow"), ElementsAre("Late"));
    EXPECT_EQ(NotesOf(2), "");

    AbstractFSMLoader::LoadFSMFlavour<SlowFlavour>("Late");
    AbstractFSMLoader::LoadFSMAction<NotingAction>("Late");
    // The state was entered while the action was a placeholder, so the late action steps without
    // an "enter".
    EXPECT_EQ(NotesOf(1), "step ");
    AbstractFSMLoader::LoadFSMConnection<WeightConnection>("Late");
    // Once the connection exists, node 3 is left for node 5, where the late flavour holds the
    // action back.
    EXPECT_EQ(NotesOf(2), "step leave clean enter flavour ");
}

} // namespace

} // namespace Quillon
