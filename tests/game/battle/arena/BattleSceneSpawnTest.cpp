/*
 * Drives the battle scene through its arena set-up and its end, and checks which scenes are loaded
 * and which announcements arrive. The fixture counts three signals from the models, and the tests
 * step frames until those counters and the scene list reach the expected state. Each test loads
 * GameplayStory before it enters ARENA_SETUP.
 */
#include "ai/runtime/rooms/RoomManager.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "framework/game/Game.h"
#include "game/battle/arena/ArenaCommands.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/SceneModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "support/game/ArenaBattleTest.h"

namespace Testing {
namespace {

/// The battle scene of the game's content, in a campaign battle of the sample game, stepped by hand.
class BattleSceneSpawnTest : public ArenaBattleTest
{
protected:
    BattleSceneSpawnTest()
    {
        // The listeners write to the fields below, which can be relied on here because member
        // initialisers run before the constructor's body.
        Get<ArenaModel>().arenaPresetActivated.Bind(Event<>::Listener::Unowned([this] { ++presets; }));
        battle.coversReady.Bind(Signal<>::Listener::Unowned([this] { ++coversReady; }));
        battle.supervisorsInstantiated.Bind(Signal<>::Listener::Unowned([this] { ++supervisors; }));
    }

    static bool IsLoaded(const std::string& scene) { return GameAccessor::GetModel<SceneModel>()->HasScene(scene); }

    BattleModel& battle = Get<BattleModel>();
    int presets = 0;
    int coversReady = 0;
    int supervisors = 0;
};

TEST_F(BattleSceneSpawnTest, TheArenaSetUpBringsInTheMissionsArenaAndBattlefield)
{
    ASSERT_TRUE(LoadScene("GameplayStory"));
    Enter(BattleStateType::ARENA_SETUP);

    const std::string& arenaScene = Get<ArenaModel>().CurrentArena()->scene;
    const std::string& battlefield = battle.CurrentConfig()->templateSceneName;
    ASSERT_TRUE(RunUntil([&] { return IsLoaded(arenaScene) && IsLoaded(battlefield); }));
    // Waits for equality, so an announcement that came twice before the others were in would leave
    // its counter at 2 and fail the wait.
    ASSERT_TRUE(RunUntil([&] { return presets == 1 && coversReady == 1 && supervisors == 1; }));

    bool hasRoom = false;
    for (const auto& [id, room] : Quillon::EnvironmentManager::Instance().GetEnvironment(0)->roomManager->Rooms()) {
        hasRoom = hasRoom || room->roomName == battlefield;
    }
    EXPECT_TRUE(hasRoom) << "the sixth condition of the set-up";
}

TEST_F(BattleSceneSpawnTest, TheBattlesEndInTheQaToolTakesTheScenesAwayAndWaitsForNoServer)
{
    ASSERT_TRUE(LoadScene("GameplayStory"));
    Enter(BattleStateType::ARENA_SETUP);
    // A copy, unlike the reference in the test above: the name is still needed after BATTLE_END,
    // whatever that does to the current arena.
    const std::string arenaScene = Get<ArenaModel>().CurrentArena()->scene;
    ASSERT_TRUE(RunUntil([&] { return IsLoaded(arenaScene); }));

    // The mode changes only after the arena is loaded, so the set-up runs in the ordinary mode and
    // just the end runs as QATOOL.
    ApplicationModel::SetMode(ApplicationMode::QATOOL);
    Enter(BattleStateType::BATTLE_END);
    ASSERT_TRUE(
        RunUntil([&] { return !IsLoaded(arenaScene) && !IsLoaded(battle.CurrentConfig()->templateSceneName); }));
    RunFrames(2);
    EXPECT_FALSE(States().CurrentState()) << "no reward state without a server's answer";
}

TEST_F(BattleSceneSpawnTest, ABattleWithoutAnArenaSaysSoInsteadOfWaitingForEver)
{
    // The second argument is a mission id, one for which no arena is expected to be found. The
    // context must be in place before ARENA_SETUP is entered.
    Get<TeamDeploymentModel>().AddBattleContext(New<BattleContext>(GameMode::CAMPAIGN, 0xDEAD));
    ASSERT_TRUE(LoadScene("GameplayStory"));
    Enter(BattleStateType::ARENA_SETUP);
    RunFrames(2);
    // Two frames have run, so a set-up that repeated its message in each frame would give 2 here.
    EXPECT_EQ(console.Take("The battle has no arena to be fought in"), 1);
    EXPECT_FALSE(Get<ArenaModel>().CurrentArena());
}

} // namespace
} // namespace Testing
