/*
 * Checks how a module runs several named trees on one agent, and how it copes with locks,
 * exceptions and resets that come from within a tree. Trees are started and stopped by key, ticks
 * update them, and the trace shows a "w" when a waiting action starts and an "I" when it is
 * interrupted. The last test shares one tree among many agents across two worlds.
 */
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/archetypes/ArchetypeRule.h"
#include "ai/runtime/trees/TreeTest.h"

#include <gmock/gmock.h>

namespace Quillon {

namespace {

using testing::ElementsAre;

class BehaviourModuleTest : public TreeTest
{
protected:
    BehaviourModuleTest()
    {
        // The trees are numbered as they are parsed, so idle, fight and aura become Tree1 to Tree3
        // and the next one parsed is Tree4. Expected texts below contain these ids, so a change to
        // this list shifts them.
        for (const char* key : {"idle", "fight", "aura"}) {
            module->AddBehaviourTree({key, ParseTree(R"({"action": "w"})")});
        }
    }

    const Ref<BehaviourModule> module = ada->GetOrAddModule<BehaviourModule>();
};

TEST_F(BehaviourModuleTest, TheBaseLayerIsKeptForMainTrees)
{
    module->StartBehaviourTree("aura", true);
    module->StartBehaviourTree("idle");
    // Both trees are running, but no node has been reached before the first tick.
    EXPECT_THAT(module->GetRunningBTNodes(), ElementsAre("Null", "Null"));
    Tick(2);
    module->StartBehaviourTree("fight");
    module->StartBehaviourTree("unknown");
    Tick();

    // Aura and idle each write "w", then fight interrupts idle and writes its own. The unknown key
    // changes nothing. The main tree is listed first although aura was started before it.
    EXPECT_EQ(TakeTrace(), "wwIw");
    EXPECT_THAT(module->GetRunningBTNames(), ElementsAre("fight", "aura"));
    // The number in brackets counts the steps of the waiting action: one tick for fight, three for
    // aura.
    EXPECT_EQ(module->Print(*ada), "Tree2 (Waiting:[1]),Tree3 (Waiting:[3])");
}

TEST_F(BehaviourModuleTest, ALockDefersStartsAndStops)
{
    const auto breaking = New<ArchetypeRule>();
    breaking->breakLock = true;
    struct Case
    {
        std::function<void()> whileLocked;
        // Expected while the lock is still held: a deferred request has no effect yet, one that
        // passes the lock has.
        std::vector<std::string> running;
        std::vector<std::string> afterUnlock;
    };
    // The removal must stay last, because it takes away the tree "idle" that each round starts
    // with.
    const std::vector<Case> cases = {
        {[&] { module->StartBehaviourTree("fight"); }, {"idle"}, {"fight"}},
        {[&] { module->StartBehaviourTree("fight", false, breaking); }, {"fight"}, {"fight"}},
        {[&] { module->StopBehaviourTree("idle"); }, {"idle"}, {}},
        {[&] { module->StopBehaviourTree("idle", true); }, {}, {}},
        {[&] {
             // The later stop replaces the deferred start, and after the unlock idle is gone as
             // well.
             module->StartBehaviourTree("fight");
             module->StopBehaviourTree("fight");
         },
         {"idle"},
         {}},
        {[&] { module->RemoveBehaviourTree("idle"); }, {}, {}},
    };
    for (const Case& expected : cases) {
        module->StartBehaviourTree("idle");
        module->Lock("idle");
        expected.whileLocked();
        EXPECT_EQ(module->GetRunningBTNames(), expected.running);
        module->Unlock("idle");
        EXPECT_EQ(module->GetRunningBTNames(), expected.afterUnlock);
    }
}

TEST_F(BehaviourModuleTest, ATreeThatThrowsIsLoggedAndTheOthersRun)
{
    OnCall([](ActionBehaviourNode&) { throw Error("Out of grenades"); });
    RunTree(*ada, ParseTree(R"({"action": "Call"})"));
    module->StartBehaviourTree("aura", true);
    Tick(2);

    EXPECT_EQ(TakeTrace(), "w");
    // Logged twice for two ticks: the throwing tree is not dropped but tried again.
    EXPECT_EQ(console.Take("Quillon exception raised : \n Out of grenades\nAgent :  Id: 0 Name: Ada\n"
                           "Behaviour : Current Tree Id Tree4. Node information : Fail to get node information.\n"),
              2);
}

TEST_F(BehaviourModuleTest, ATreeMayResetItsOwnModule)
{
    OnCall([this](ActionBehaviourNode&) { module->Reset(); });
    module->StartBehaviourTree("aura", true);
    Tick();
    RunTree(*ada, ParseTree(R"({"sequence": [{"action": "Call"}, {"action": "a"}]})"));
    Tick(2);

    // The reset interrupts the waiting aura, and the sequence that caused it does not go on to
    // "a".
    EXPECT_EQ(TakeTrace(), "wI");
    EXPECT_THAT(module->TreeIds(), ElementsAre());
}

TEST_F(BehaviourModuleTest, OneTreeServesTwentyAgentsAndThenTheNextWorld)
{
    const auto brain = New<BehaviourBrain>();
    brain->btBehaviours.push_back({"main", ParseTree(R"({"sequence": [{"action": "w"}, {"action": "Call"}]})"), true});
    // The agent leaves the world while its own tree is still being walked.
    OnCall([](ActionBehaviourNode& node) { node.CurrentAgent().GetEnvironment()->RemoveAgent(node.CurrentAgent()); });

    for (int battle = 0; battle < 2; ++battle) {
        RestartWorld();
        for (int index = 0; index < 20; ++index) {
            const auto agent = MakeAgent();
            agent->AddModule(New<BehaviourModule>(brain));
            world->AddAgent(agent);
        }
        Tick(2);
        // One "w" per agent over two ticks, as the second tick only waits. In the second battle
        // this also shows that the shared tree kept nothing from the first.
        EXPECT_EQ(TakeTrace(), std::string(20, 'w'));

        const Ref<Agent> leaver = world->Agents()[7];
        SetFlag(*leaver, "go");
        Tick(2);
        // "T" and not "I": the action had completed before its agent was removed.
        EXPECT_EQ(TakeTrace(), "T");
        EXPECT_TRUE(leaver->IsDisposed());
        EXPECT_EQ(world->NumAgents(), 19);
    }
}

} // namespace

} // namespace Quillon
