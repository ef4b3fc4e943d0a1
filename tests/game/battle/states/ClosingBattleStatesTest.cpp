/*
 * Runs the last three states of a battle in turn: waiting for a tutorial, disposing of the battle,
 * and finalizing it. The fixture's command probe answers the disposal by removing the world, which
 * lets the cleaning state finish. Results arrive through the preGameOver event and are collected
 * in a vector.
 */
#include "game/battle/states/ClosingBattleStates.h"
#include "BattleStateTest.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "framework/game/Game.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/tutorial/TutorialConfigV2.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/tutorial/TutorialRuntimeChain.h"

namespace Halberd {

class ClosingBattleStatesTest : public Testing::BattleStateTest
{
protected:
    ClosingBattleStatesTest()
    {
        CreateStates<LastTutoBattleState, CleanBattleState, FinalizeBattleState>();
        battle->preGameOver.Bind({battle.Get(), [this](bool won) { results.push_back(won); }});
    }

    std::vector<bool> results;
};

TEST_F(ClosingBattleStatesTest, ARunningTutorialHoldsTheBattleFrozenUntilItsChainEnds)
{
    const auto chain = New<TutorialRuntimeChain>(New<TutorialConfigV2>(), nullptr);
    chain->SetRunning();
    GameAccessor::GetModel<TutorialModel>()->SetCurrentTutorial(chain, New<TutorialConfigV2>());
    Enter<LastTutoBattleState>();
    const float frozenAt = WorldTime();
    RunSeconds(1);
    EXPECT_TRUE(IsIn<LastTutoBattleState>());
    // An exact comparison is meant: after a second of running, the world's clock must not have
    // moved at all.
    EXPECT_EQ(WorldTime(), frozenAt);

    // Destroying the chain is what ends the tutorial here, and the state may leave within the next
    // frames.
    chain->Destroy();
    RunFrames(3);
    EXPECT_TRUE(IsIn<CleanBattleState>());
}

TEST_F(ClosingBattleStatesTest, TheBattleEndsOnceItsWorldIsDisposedOfAndAGiveUpAnnouncesNoResult)
{
    struct Case
    {
        bool giveUp;
        std::vector<bool> results;
    };
    // The battle is won in both cases. Played to its end it announces one true, while a battle
    // given up announces nothing.
    for (const Case& tried : {Case{false, {true}}, Case{true, {}}}) {
        SCOPED_TRACE(tried.giveUp);
        results.clear();
        battle->giveUp = tried.giveUp;
        battle->SetBattleWon(true);
        Enter<LastTutoBattleState>();
        RunFrames(3);
        ASSERT_TRUE(IsIn<CleanBattleState>());

        // The disposal is delayed: nothing is sent after 0.3 seconds, and the command is there
        // after 0.6.
        RunSeconds(0.3);
        EXPECT_EQ(commands.Take(), "");
        RunSeconds(0.3);
        EXPECT_EQ(commands.Take(), "dispose");
        RunFrames(2);
        EXPECT_TRUE(IsIn<FinalizeBattleState>());
        EXPECT_EQ(results, tried.results);

        // The machine stays in the last state.
        RunFrames(3);
        EXPECT_TRUE(IsIn<FinalizeBattleState>());
        machine->Reset();
        // The probe took the world away in this round, so the next case needs a new one.
        RestartWorld();
    }
}

TEST_F(ClosingBattleStatesTest, ABattleWithoutAWorldCountsAsDisposedOfOnceTheDisposalIsAskedFor)
{
    // With the world gone from the start, its absence alone must not end the state: the command is
    // still expected first.
    Quillon::EnvironmentManager::Instance().RemoveEnvironment(*world);
    Enter<CleanBattleState>();
    RunSeconds(0.6);
    EXPECT_EQ(commands.Take(), "dispose");
    RunFrames(2);
    EXPECT_TRUE(IsIn<FinalizeBattleState>());
    // No victory was set in this test, so the announced result is false.
    EXPECT_EQ(results, std::vector{false});
}

} // namespace Halberd
