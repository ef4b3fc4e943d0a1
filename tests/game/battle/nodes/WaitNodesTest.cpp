/*
 * Measures how long the wait nodes hold a tree and by which clock. Tick moves the world on and
 * Walk takes one step of the tree; the tests use them separately to show whether a wait counts
 * steps, world time or real time. The focus and battle waits also depend on the target and on the
 * battle's state. The fixture loads the node library before a tree is built.
 */
#include "game/battle/nodes/WaitNodes.h"
#include "engine/loop/Time.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/registry/ProtoBehaviourNodeLibrary.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/IBattleState.h"
#include "support/game/BattleNodeTest.h"
#include "support/game/FixedBattleState.h"

#include <gmock/gmock.h>

namespace Halberd {

using Quillon::Agent;

namespace {

using FixedState = Testing::FixedBattleState;

} // namespace

class WaitNodesTest : public Testing::BattleNodeTest
{
protected:
    WaitNodesTest() { ProtoBehaviourNodeLibrary().Load(); }

    /// The world's ticks until the node ends for that agent, after the step that started it; -1 after 100.
    int TicksUntilDone(Agent& agent)
    {
        // The world ticks before each step, so the wait sees the new time; 1 means that it ended
        // on the first tick after its start. FAILURE ends the count just as SUCCESS does.
        for (int ticks = 1; ticks <= 100; ++ticks) {
            Tick();
            if (Walk(agent) != IN_PROGRESS) {
                return ticks;
            }
        }
        return -1;
    }

    int TicksUntilDone() { return TicksUntilDone(*me); }

    void SetFocus(float seconds)
    {
        Stat& stat = me->GetModule<StatModule>()->Stat();
        // With equal bounds the time drawn between them can only be `seconds`, which makes the
        // tick counts predictable.
        stat.focusMin = seconds;
        stat.focusMax = seconds;
    }

    Ref<Agent> enemy = SpawnSoldier({.name = "Brannock", .team = "Red", .position = {-4, 0, 0}});
};

TEST_F(WaitNodesTest, QuilWaitCountsTheTreesSteps)
{
    EXPECT_EQ(SUCCESS, Run("Structure/Quil Wait", {0}));
    // A wait of 3 holds for three steps, the one in Run included, and succeeds on the fourth. No
    // world tick is needed in between.
    EXPECT_EQ(IN_PROGRESS, Run("Structure/Quil Wait", {3}));
    EXPECT_EQ(IN_PROGRESS, Walk());
    EXPECT_EQ(IN_PROGRESS, Walk());
    EXPECT_EQ(SUCCESS, Walk());
}

TEST_F(WaitNodesTest, HBWaitCountsTheWorldsTimeOnceAFrame)
{
    EXPECT_EQ(SUCCESS, Run("Structure/HB Wait", {0.0f}));
    EXPECT_EQ(SUCCESS, Run("Structure/HB Wait", {-1.0f}));

    // 0.5 seconds are 12.5 ticks.
    EXPECT_EQ(IN_PROGRESS, Run("Structure/HB Wait", {0.5f}));
    // Two more steps without a tick: were each step to add time, the wait would end before the
    // 13th tick.
    Walk();
    Walk();
    EXPECT_EQ(13, TicksUntilDone()) << "steps within one frame count once";

    // A tick is 0.04 seconds, so at double speed it carries 0.08, and 0.5 / 0.08 = 6.25 makes the
    // seventh tick the first one past the end.
    world->SetTimeScale(2);
    Tick();
    EXPECT_EQ(IN_PROGRESS, Run("Structure/HB Wait", {0.5f}));
    EXPECT_EQ(7, TicksUntilDone()) << "the battle's speed shortens the wait";
}

TEST_F(WaitNodesTest, AgentsOnOneWaitFinishIndependently)
{
    // Each agent reads its own seconds from its blackboard.
    const auto seconds = New<Quillon::Symbol>("Pause", Quillon::SymbolSource::BLACKBOARD, Quillon::SymbolType::FLOAT);
    // At 0.04 seconds a tick, 0.1 takes 2.5 ticks and ends on the third, while 0.2 ends on the
    // fifth. Elapsed time shared through the node would spoil one of the two.
    me->GetModule<Quillon::BlackboardModule>()->data->Set<float>("Pause", 0.1f);
    enemy->GetModule<Quillon::BlackboardModule>()->data->Set<float>("Pause", 0.2f);
    Build("Structure/HB Wait", {seconds});
    Join(*enemy);
    Walk();
    Walk(*enemy);
    std::map<Agent*, int> doneAt;
    for (int ticks = 1; ticks <= 10; ++ticks) {
        Tick();
        for (Agent* agent : {me.Get(), enemy.Get()}) {
            // An agent that is done is not walked again, since another step could start its wait
            // anew.
            if (!doneAt.contains(agent) && Walk(*agent) == SUCCESS) {
                doneAt[agent] = ticks;
            }
        }
    }
    EXPECT_EQ((std::map<Agent*, int>{{me.Get(), 3}, {enemy.Get(), 5}}), doneAt);
}

TEST_F(WaitNodesTest, BattleWaitEndsOnlyWhileTheBattleRuns)
{
    StartBattleContext();
    FixedState endWave(BattleStateType::END_WAVE);
    FixedState running(BattleStateType::BATTLE_RUNNING);
    battle->ChangeBattleState(endWave);
    // The 0.1 seconds are over by the third tick, yet 100 ticks in END_WAVE do not end the wait.
    // Once the battle runs, the very next step does, without another tick.
    EXPECT_EQ(IN_PROGRESS, Run("Structure/Battle Wait", {0.1f}));
    EXPECT_EQ(-1, TicksUntilDone()) << "the time runs out, but between waves";
    battle->ChangeBattleState(running);
    EXPECT_EQ(SUCCESS, Walk());
}

TEST_F(WaitNodesTest, TheFocusWaitEndsWithItsTimeOrWithTheTarget)
{
    EXPECT_EQ(SUCCESS, Run("Combat/Wait focus time")) << "without a target";

    me->GetModule<TargetModule>()->SetTargetAgent(enemy.Get());
    SetFocus(0.4f);
    EXPECT_EQ(IN_PROGRESS, Run("Combat/Wait focus time"));
    const int ticks = TicksUntilDone();
    // 0.4 seconds are 10 ticks; the upper bound allows up to two more.
    EXPECT_THAT(ticks, testing::AllOf(testing::Ge(10), testing::Le(12)));

    EXPECT_EQ(IN_PROGRESS, Run("Combat/Wait focus time"));
    // Three ticks are 0.12 of the 0.4 seconds, so it is the target's death that ends the wait.
    Tick(3);
    enemy->GetModule<HealthModule>()->Kill();
    EXPECT_EQ(SUCCESS, Walk());
}

TEST_F(WaitNodesTest, ARestartedFocusWaitDrawsItsTimeAgain)
{
    me->GetModule<TargetModule>()->SetTargetAgent(enemy.Get());
    SetFocus(2.0f);
    Build("Combat/Wait focus time");
    Walk();
    Tick(10);
    SetFocus(0.2f);
    // Initialising the agent again restarts the node, which must read the new focus time: 0.2
    // seconds are 5 ticks, whereas the old 2 seconds would have taken 50.
    tree->InitializeAgent(*me);
    EXPECT_EQ(IN_PROGRESS, Walk());
    EXPECT_THAT(TicksUntilDone(), testing::AllOf(testing::Ge(5), testing::Le(7)));
}

TEST_F(WaitNodesTest, ACounterMeasuresRealTime)
{
    // A counter that was never started measures from zero, so the result is the real time itself.
    EXPECT_EQ(SUCCESS, Run("Structure/Counter time passed", {"Dash"}));
    EXPECT_FLOAT_EQ(static_cast<float>(Engine::Time::RealTime()), Output<float>());

    EXPECT_EQ(SUCCESS, Run("Structure/Start counter", {"Dash"}));
    world->SetTimeScale(3);
    RunSeconds(1.0);
    world->Pause(static_cast<float>(Engine::Time::RealTime()));
    RunSeconds(1.5);
    EXPECT_EQ(SUCCESS, Run("Structure/Counter time passed", {"Dash"}));
    // One second at triple speed and 1.5 seconds paused add up to 2.5 real seconds. World time
    // would have given about 3.
    EXPECT_NEAR(2.5f, Output<float>(), 0.05f);
}

} // namespace Halberd
