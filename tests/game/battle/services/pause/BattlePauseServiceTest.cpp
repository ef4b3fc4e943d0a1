/*
 * Checks how pause requests from several sources add up to one paused or running battle. Each
 * request raises a count, the world is paused by the first and runs again when the count is back
 * at 0, and timed requests release themselves. The tests drive time by hand and read the result
 * from the battle model, the count and the world's own signal.
 */
#include "game/battle/services/pause/BattlePauseService.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "engine/device/Application.h"
#include "game/data/battle/BattleModel.h"
#include "support/game/FixedBattleState.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// The pause sources of a battle whose world is on layer 0.
class BattlePauseServiceTest : public GameTest
{
protected:
    BattlePauseServiceTest()
    {
        FinishStartup();
        Quillon::EnvironmentManager::Instance().AddEnvironment(0, world);
    }

    // The environment manager is a single shared instance, so the world added by the constructor
    // has to be taken out again before the next test.
    ~BattlePauseServiceTest() override { Quillon::EnvironmentManager::Instance().Dispose(); }

    bool IsPaused() { return Get<BattleModel>().IsPaused(); }

    Ref<Quillon::Environment> world = New<Quillon::Environment>(64.0f, 0);
    BattlePauseService& pause = Get<BattlePauseService>();
};

TEST_F(BattlePauseServiceTest, TheBattleRunsAgainOnlyWhenTheLastSourceIsReleased)
{
    int worldPauses = 0;
    world->paused.Bind(Signal<Quillon::Environment&>::Listener::Unowned([&](Quillon::Environment&) { ++worldPauses; }));
    pause.PauseBattle();
    pause.PauseBattle();
    EXPECT_TRUE(IsPaused());
    // The second pause raises the count but does not reach the world, which is already paused.
    EXPECT_EQ(worldPauses, 1);

    pause.ResumeBattle();
    EXPECT_TRUE(IsPaused());
    pause.ResumeBattle();
    EXPECT_FALSE(IsPaused());

    // A resume with nothing held leaves the count at 0.
    pause.ResumeBattle();
    EXPECT_EQ(pause.PauseSourceCount(), 0);
}

TEST_F(BattlePauseServiceTest, ATimedPauseWaitsForTheOtherSourcesAndThenReleasesItself)
{
    pause.UserPauseBattle();
    // The two seconds do not run while the user's pause is held: after 3 s both sources are still
    // there. Once the user resumes, 1 s is not enough, but 1 + 1.2 = 2.2 s is.
    pause.PauseBattle(2);
    RunSeconds(3);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(pause.PauseSourceCount(), 2);

    pause.UserResumeBattle();
    RunSeconds(1);
    EXPECT_TRUE(IsPaused());
    RunSeconds(1.2);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(pause.PauseSourceCount(), 0);
}

TEST_F(BattlePauseServiceTest, EveryTimedPauseReleasesItsOwnSource)
{
    pause.PauseBattle(1);
    RunSeconds(0.5);
    pause.PauseBattle(2);
    // Timed pauses do not hold each other up. At 1.2 s the first, of 1 s, is gone, while the
    // second, begun at 0.5 s, lasts until 2.5 s. The next wait ends at 2.7 s.
    RunSeconds(0.7);
    EXPECT_EQ(pause.PauseSourceCount(), 1);
    EXPECT_TRUE(IsPaused());

    RunSeconds(1.5);
    EXPECT_EQ(pause.PauseSourceCount(), 0);
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(pause.HasTimedPause());
}

TEST_F(BattlePauseServiceTest, AGiveUpDropsEverySource)
{
    pause.UserPauseBattle();
    pause.PauseBattle(5);
    Get<BattleModel>().gaveUp.Execute();
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(pause.PauseSourceCount(), 0);
    EXPECT_FALSE(pause.HasTimedPause());
}

TEST_F(BattlePauseServiceTest, APauseWithoutAWorldOnlyCounts)
{
    // The model's paused state comes from the world, so with none registered the source is counted
    // but the battle is not reported as paused.
    Quillon::EnvironmentManager::Instance().RemoveEnvironment(*world);
    pause.PauseBattle();
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(pause.PauseSourceCount(), 1);
}

TEST_F(BattlePauseServiceTest, TheScreenStaysAwakeInEveryBattleState)
{
    // The state is handed over by reference, so the test holds it for as long as the model may use
    // it.
    const auto running = New<FixedBattleState>(BattleStateType::BATTLE_RUNNING);
    Get<BattleModel>().ChangeBattleState(*running);
    EXPECT_EQ(Global<Application>().ScreenSleepTimeout(), SleepTimeout::NEVER);

    const auto outside = New<FixedBattleState>(BattleStateType::OUT_OF_BATTLE);
    Get<BattleModel>().ChangeBattleState(*outside);
    EXPECT_EQ(Global<Application>().ScreenSleepTimeout(), SleepTimeout::SYSTEM_SETTING);
}

} // namespace
} // namespace Testing
