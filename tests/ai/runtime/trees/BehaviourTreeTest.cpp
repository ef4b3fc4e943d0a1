/*
 * Checks the node types and their bookkeeping per agent by walking small trees and comparing
 * traces. A walk updates the tree once for one agent and returns the letters its actions wrote, so
 * a string such as "xac" gives both the order and the outcome. Most trees come from text, and
 * ParseProbed wraps a node so that its result becomes visible; nodes built in code go through
 * Build. Several tests walk one tree with ada and bob in turn, since a node object serves both and
 * must keep their progress apart.
 */
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/trees/SwitchNodes.h"
#include "ai/runtime/trees/TreeTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Quillon {

namespace {

using testing::ElementsAre;

/// 1 repeats twice more. 10 to 14 interrupt with the states 0 to 4.
constexpr std::string_view DECORATORS = R"([
    {"id": 1, "name": "Structure/Loop Structure Node", "symbols": [{"name": "n", "source": 3, "type": 2, "initValue": 2}], "parameters": ["n"]},
    {"id": 10, "name": "Flag", "interupt": 0},
    {"id": 11, "name": "Flag", "interupt": 1},
    {"id": 12, "name": "Flag"},
    {"id": 13, "name": "Flag", "interupt": 3}])";

class BehaviourTreeTest : public TreeTest
{
protected:
    /// Runs the node once: "c" follows its trace if it did not fail, and "y" if it did.
    Ref<BehaviourTree> ParseProbed(std::string_view node)
    {
        // Neither letter appears while the node is still in progress. The doubled braces are
        // format escapes for single ones.
        return ParseTree(
            fmt::format(R"({{"select": [{{"sequence": [{}, {{"action": "c"}}]}}, {{"action": "y"}}]}})", node),
            DECORATORS);
    }

    /// A tree whose root is built in code, over the given actions.
    Ref<BehaviourTree> Build(const Ref<BehaviourTree>& tree, const Ref<AbstractBehaviourNode>& root,
                             std::string_view actions)
    {
        tree->SetRoot(root);
        // Each letter names a registered action, and its position becomes the child index: with
        // "ab", index 1 is "b". The children are clones, so the registered action can serve other
        // trees as well.
        for (const char action : actions) {
            root->AddChild(Provider<ActionBehaviourNode>::Instance().Get(std::string(1, action))->Clone());
        }
        return tree;
    }
};

TEST_F(BehaviourTreeTest, CompositesFinishWithinOneWalk)
{
    // An empty sequence succeeds, while an empty select or random fails. A list runs on past
    // failures and succeeds, and "not" runs its first child only. Ignored nodes are skipped. A
    // loop with n = 2 makes three passes, so two nested ones run "x" nine times, but a failing
    // pass ends it: the looped select gives "xy", not "xxxy".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"sequence": []})", "c"},
        {R"({"sequence": [{"action": "a"}, {"action": "x", "ignore": 1}, {"action": "b"}]})", "abc"},
        {R"({"sequence": [{"action": "x"}, {"action": "b"}]})", "xy"},
        {R"({"select": []})", "y"},
        {R"({"select": [{"action": "x"}, {"action": "a"}, {"action": "b"}]})", "xac"},
        {R"({"select": [{"action": "x"}, {"action": "a", "ignore": 1}]})", "xy"},
        {R"({"list": [{"action": "x"}, {"action": "x"}]})", "xxc"},
        {R"({"random": []})", "y"},
        {R"({"not": [{"action": "x"}, {"action": "b"}]})", "xc"},
        {R"({"not": [{"action": "a"}]})", "ay"},
        {R"({"not": [{"action": "a", "ignore": 1}]})", "c"},
        {R"({"sequence": [{"action": "x"}], "ignore": 1})", "c"},
        {R"({"sequence": [{"action": "a"}, {"action": "b"}], "decorator": [1]})", "abababc"},
        {R"({"sequence": [{"list": [{"action": "x"}], "decorator": [1]}], "decorator": [1]})", "xxxxxxxxxc"},
        {R"({"random": [{"action": "a"}], "decorator": [1]})", "aaac"},
        {R"({"not": [{"action": "x"}], "decorator": [1]})", "xxxc"},
        {R"({"select": [{"action": "x"}], "decorator": [1]})", "xy"},
        {R"({"action": "Unregistered"})", "y"},
    };
    for (const auto& [node, trace] : cases) {
        const auto tree = ParseProbed(node);
        EXPECT_EQ(Walk(*tree, *ada), trace) << node;
        // The second walk must give the same trace, so cursors and loop counts have to be back at
        // their start once the tree has ended.
        EXPECT_EQ(Walk(*tree, *ada), trace) << node;
    }
}

TEST_F(BehaviourTreeTest, DecoratorsEndANodeOnEntryOrWhileItRuns)
{
    struct Case
    {
        std::string node;
        // Bob's trace: the flag is already set when he reaches the node.
        std::string onEntry;
        // Ada's trace: she is waiting inside the node when the flag is set. The closing "T" comes
        // from her started action, so it is absent for bob, whose action never starts.
        std::string whileRunning;
    };
    // With decorators 12 and 13 together, the second decides on entry ("y") and the first while
    // running ("c"). The rows with a sequence show that its decorator acts on entry but not while
    // a child is waiting.
    for (const Case& expected : {Case{R"({"action": "w", "decorator": [12]})", "Iic", "IicT"},
                                 {R"({"action": "w", "decorator": [12, 13]})", "Iiy", "IicT"},
                                 {R"({"action": "w", "decorator": [10]})", "Iic", "IicT"},
                                 {R"({"sequence": [{"action": "w"}], "decorator": [13]})", "y", ""},
                                 {R"({"sequence": [{"action": "w"}], "decorator": [11]})", "", ""}}) {
        const auto tree = ParseProbed(expected.node);
        // The previous row left this flag set, and ada has to get into the waiting action first.
        SetFlag(*ada, "stop", false);
        EXPECT_EQ(Walk(*tree, *ada), "w");
        SetFlag(*ada, "stop");
        SetFlag(*bob, "stop");
        EXPECT_EQ(Walk(*tree, *bob), expected.onEntry) << expected.node;
        EXPECT_EQ(Walk(*tree, *ada), expected.whileRunning) << expected.node;
    }
}

TEST_F(BehaviourTreeTest, EachAgentHasItsOwnCursorAndLoopCount)
{
    const auto tree = ParseProbed(R"({"sequence": [{"action": "a"}, {"action": "w"}], "decorator": [1]})");
    EXPECT_EQ(Walk(*tree, *ada), "aw");
    SetFlag(*bob, "go");
    // Bob makes all three passes in one walk. "T" is written once, although "w" was started three
    // times.
    EXPECT_EQ(Walk(*tree, *bob), "awawawcT");
    // Bob's finished run has not moved ada, who still waits in her first pass.
    EXPECT_EQ(Walk(*tree, *ada), "");
    SetFlag(*ada, "go");
    // Her first "w" completes, and the two passes that remain give "awaw".
    EXPECT_EQ(Walk(*tree, *ada), "awawcT");
}

TEST_F(BehaviourTreeTest, AnInterruptedLoopStartsCountingAfresh)
{
    const auto tree = ParseProbed(R"({"sequence": [{"action": "Call"}, {"action": "w"}], "decorator": [1]})");
    int calls = 0;
    // "go" is set by the first call, cleared by the second and set again by later ones, so the
    // first walk stops in its second pass.
    OnCall([&](ActionBehaviourNode&) { SetFlag(*ada, "go", ++calls != 2); });
    EXPECT_EQ(Walk(*tree, *ada), "ww");
    tree->StopBehaviourTree(*ada);
    // The "I" stems from the stop before this walk. Three "w" follow; a count kept from the
    // interrupted run would give two.
    EXPECT_EQ(Walk(*tree, *ada), "IwwwcT");
}

TEST_F(BehaviourTreeTest, BoundHooksRunOnceWhenTheTreeStopsOrEnds)
{
    const auto tree = ParseTree(R"({"action": "w", "interupt": 1, "terminate": 1})");
    Walk(*tree, *ada);
    Walk(*tree, *bob);
    tree->StopBehaviourTree(*ada);
    // A second stop finds no hook left to run.
    tree->StopBehaviourTree(*ada);
    EXPECT_EQ(TakeTrace(), "Ii");
    // Stopping ada must not disturb bob, who was walked last and is still the node's current
    // agent.
    EXPECT_EQ(tree->Root()->FindCurrentAgent(), bob.Get());
    EXPECT_EQ(tree->Root()->State(), BehaviourState::IN_PROGRESS);

    SetFlag(*bob, "go");
    tree->RemoveAgent(*bob);
    // There is no "w" in the trace, so the run was ended and not started over; the walk after it
    // shows that the hooks do not fire again.
    EXPECT_EQ(Walk(*tree, *bob), "Tt");
    EXPECT_EQ(Walk(*tree, *bob), "");
}

TEST_F(BehaviourTreeTest, ANodeMayStopItsOwnTreeOrStepAnotherAgent)
{
    const auto tree = ParseTree(R"({"sequence": [{"action": "Call"}, {"action": "w"}]})");
    OnCall([&](ActionBehaviourNode& node) { tree->StopBehaviourTree(node.CurrentAgent()); });
    // The stop comes from within the first child, and the sequence must not go on to "w".
    EXPECT_EQ(Walk(*tree, *ada), "");

    // Done by hand because the hook calls Update directly and not through Walk.
    tree->InitializeAgent(*bob);
    OnCall([&](ActionBehaviourNode& node) {
        // Without this check, bob's own Call would update bob again, without end.
        if (&node.CurrentAgent() == ada) {
            tree->Update(*bob);
        }
    });
    // Bob's walk runs inside ada's. Both reach "w", so the nested update has not upset ada's place
    // in the sequence.
    EXPECT_EQ(Walk(*tree, *ada), "ww");
    EXPECT_TRUE(tree->GetCurrentNode(*ada) && tree->GetCurrentNode(*bob));
}

TEST_F(BehaviourTreeTest, InputThatIsGoneFailsTheNode)
{
    const auto tree =
        ParseTree(R"({"sequence": [{"action": "Call", "parameters": ["target", "set"]}, {"action": "w"}]})", "[]",
                  R"([{"name": "target", "source": 0, "type": 8}, {"name": "set", "source": 0, "type": 9}])");
    // Initialised ahead of the first walk, so that the agent's data can be filled in.
    tree->InitializeAgent(*ada);
    DataContainer& data = tree->rootSource->GetAgentData(*ada);
    data.Set<Agent>("target", bob);
    data.Get<AgentSet>("set")->SetAgents({bob, nullptr, ada});
    bob->actor->sceneObject->DestroyNow();

    OnCall([&](ActionBehaviourNode& node) { EXPECT_EQ(node.Parameter<Agent>(0), bob); });
    // Reading an agent whose scene object is gone fails the node, so "w" is not reached.
    EXPECT_EQ(Walk(*tree, *ada), "");
    OnCall([&](ActionBehaviourNode& node) { node.Parameter<float>(2); });
    EXPECT_EQ(Walk(*tree, *ada), "");
    EXPECT_EQ(console.Take("Call was not given its parameter 2."), 1);
    // The set leaves out both the null entry and the destroyed bob, so the node succeeds with ada
    // alone.
    OnCall([&](ActionBehaviourNode& node) { EXPECT_THAT(node.Parameter<AgentSet>(1)->Agents(), ElementsAre(ada)); });
    EXPECT_EQ(Walk(*tree, *ada), "w");

    // Here the agent being walked is itself gone. The waiting action fails before it writes its
    // letter.
    EXPECT_EQ(Walk(*ParseProbed(R"({"action": "w"})"), *bob), "y");
    EXPECT_EQ(console.Take("Waiting current agent was deemed invalid therefore the bt has failed."), 1);
}

TEST_F(BehaviourTreeTest, ARandomNodeDrawsEveryChild)
{
    const auto tree = ParseTree(R"({"random": [{"action": "a"}, {"action": "b"}, {"action": "c"}]})");
    std::string trace;
    for (int walk = 0; walk < 300; ++walk) {
        trace += Walk(*tree, *ada);
    }
    for (const char letter : {'a', 'b', 'c'}) {
        // 300 draws over three children give about 100 each, with a standard deviation near 8, so
        // a margin of 30 is rarely missed by chance.
        EXPECT_NEAR(std::ranges::count(trace, letter), 100, 30);
    }
}

TEST_F(BehaviourTreeTest, SwitchesChooseByTeamJobOrScore)
{
    const auto byTeam = New<TeamBehaviourNode>();
    byTeam->BindTeamToBehaviorIndex("Blue", 1);
    const auto teams = Build(New<BehaviourTree>(), byTeam, "ab");
    EXPECT_EQ(Walk(*teams, *ada), "b");
    // Bob's team has no binding and there is no default, so no child runs.
    EXPECT_EQ(Walk(*teams, *bob), "");

    const auto byJob = New<JobBehaviourNode>();
    byJob->BindJobToBehaviorIndex("Medic", 1);
    // Catches agents without a bound job, here ada.
    byJob->BindJobToBehaviorIndex(JobBehaviourNode::DEFAULT, 0);
    world->AddJob(New<Job>("Medic"))->Apply(*bob);
    const auto jobs = Build(New<BehaviourTree>(), byJob, "ab");
    EXPECT_EQ(Walk(*jobs, *ada), "a");
    EXPECT_EQ(Walk(*jobs, *bob), "b");

    const auto byScore = New<ActionCandidateBehaviourNode>();
    // Branches 1 and 2 tie at 2.0 and the earlier one wins, hence "b". Bob scores 0 everywhere,
    // which selects nothing.
    for (const auto& [branch, score] : {std::pair(0, 0.5f), {1, 2.0f}, {2, 2.0f}}) {
        byScore->RegisterCandidateDelegate(
            branch, {byScore.Get(), [this, score](Agent& agent) { return &agent == ada ? score : 0; }});
    }
    const auto scores = Build(New<BehaviourTree>(), byScore, "abc");
    EXPECT_EQ(Walk(*scores, *ada), "b");
    EXPECT_EQ(Walk(*scores, *bob), "");
}

class Alarm final : public EventBehaviourContent
{
    DECLARE_TYPE(Alarm, EventBehaviourContent);

public:
    // Holds the agents whose event is currently bound: added by BindEvent, removed by Interupt.
    OrderedSet<AgentId> listeners;

private:
    void Initialize() override {}
    void BindEvent() override { listeners.Add(CurrentAgent().id); }
    void Interupt() override { listeners.Remove(CurrentAgent().id); }
};

TEST_F(BehaviourTreeTest, AnEventSwitchesOneAgentForGood)
{
    const auto tree = New<BehaviourTree>();
    const auto alarm = New<Alarm>();
    Build(tree, New<EventBehaviourNode>(tree, alarm), "wb");
    Walk(*tree, *ada);
    Walk(*tree, *bob);

    alarm->TriggerEvent(*ada);
    // Triggering unbinds the event for ada alone; bob goes on listening.
    EXPECT_THAT(alarm->listeners.Values(), ElementsAre(bob->id));
    // Up to this walk the trace holds just the end of the waiting child. The second child starts
    // with the next walk, and ada stays with it from then on.
    EXPECT_EQ(Walk(*tree, *ada), "iT");
    EXPECT_EQ(Walk(*tree, *ada), "b");
    EXPECT_EQ(Walk(*tree, *ada), "b");
    EXPECT_EQ(Walk(*tree, *bob), "");
}

} // namespace

} // namespace Quillon
