/*
 * Covers the opening of a battle: the first state waits for the gameplay scene, the second until
 * the arena has reported all its parts and a room named after the template scene exists, and then
 * the soldiers are set up. The fixture sends these reports by hand, so a test can hold one back or
 * change their order. A table test checks the name under which the loading time is measured.
 */
#include "game/battle/states/OpeningBattleStates.h"
#include "BattleStateTest.h"
#include "ai/runtime/rooms/EnvironmentRoom.h"
#include "ai/runtime/rooms/RoomManager.h"
#include "base/tasks/Scheduler.h"
#include "game/battle/states/SoldierSetupBattleState.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/deployment/TeamDeploymentModel.h"

namespace Halberd {

TEST(LoadingMeasureNameTest, NamesTheModeOfTheContextOrElseTheCurrentOne)
{
    struct Case
    {
        std::optional<GameMode> contextMode;
        std::string_view name;
    };
    const Case cases[] = {
        {GameMode::CAMPAIGN, "BATTLE_PVE"},
        {GameMode::EVENT, "BATTLE_EVENT"},
        {GameMode::GUILD_PVP, "BATTLE_GUILD_PVP"},
        {std::nullopt, "BATTLE_PVP"},
    };
    for (const Case& tried : cases) {
        TeamDeploymentModel deployment;
        // The current mode is PVP in every case, so the three cases with a context prove that the
        // context's mode wins, and the last one, without a context, falls back to PVP.
        deployment.SetCurrentGameMode(GameMode::PVP);
        if (tried.contextMode) {
            deployment.AddBattleContext(New<BattleContext>(*tried.contextMode, 7));
        }
        EXPECT_EQ(InitializeBattleState::LoadingMeasureName(deployment), tried.name);
    }
}

class OpeningBattleStatesTest : public Testing::BattleStateTest
{
protected:
    OpeningBattleStatesTest()
    {
        CreateStates<InitializeBattleState, ArenaSetupBattleState, SoldierSetupBattleState>();
        auto arena = New<ArenaConfig>();
        // The name has to be the one the tests load, since the arena's set-up waits for this
        // scene.
        arena->scene = "Arena_Dunes";
        arenas.arenasById.Add(3, arena);
        StartBattle(2);
    }

    /// Every report that the arena set-up waits for, but the room of its navigation.
    void ReportArenaButItsNavigation()
    {
        // Comes before the two scene loads: scenes loaded earlier would not count until a further
        // one is loaded.
        arenaModel->EnterArena(3, arenas, "DAY");
        arenaModel->arenaPresetActivated.Execute();
        battle->supervisorsInstantiated.Execute();
        battle->coversReady.Execute();
        LoadScene("Arena_Dunes");
        LoadScene("Template");
    }

    void AddRoom(std::string name)
    {
        const auto room = New<Quillon::EnvironmentRoom>(Vector3(-5, -1, -5), Vector3(10, 4, 10), world);
        room->roomName = std::move(name);
        world->roomManager->AddRoom(room);
    }

    ArenaConfigModel arenas;
    Handle<ArenaModel> arenaModel = GetTesselModel<ArenaModel>(nullptr);
};

TEST_F(OpeningBattleStatesTest, TheBattleOpensOnceItsSceneAndWorldAreThere)
{
    Enter<InitializeBattleState>();
    RunFrames(3);
    EXPECT_TRUE(IsIn<InitializeBattleState>());

    // A scene of another name must not open the battle, however many frames pass.
    LoadScene("Somewhere");
    RunFrames(3);
    EXPECT_TRUE(IsIn<InitializeBattleState>());
    LoadScene(BattleModel::GAMEPLAY_SCENE_NAME);
    RunFrames(2);
    EXPECT_TRUE(IsIn<ArenaSetupBattleState>());
    EXPECT_EQ(battle->BattleState(), BattleStateType::ARENA_SETUP);
}

TEST_F(OpeningBattleStatesTest, TheArenaWaitsForTheRoomOfItsTemplateAndThenOpensTheFirstWave)
{
    // Moves the wave index on, so that the 0 checked at the end shows that the arena's set-up puts
    // the battle back to its first wave.
    battle->EndWave(true);
    Enter<ArenaSetupBattleState>();
    // A room of the wrong name: having some room in the world is not enough.
    AddRoom("Elsewhere");
    ReportArenaButItsNavigation();
    RunFrames(3);
    EXPECT_TRUE(IsIn<ArenaSetupBattleState>());
    // Runs one second past the time after which the scheduler complains of a long wait. The
    // message names the part still missing and is expected once.
    RunSeconds(Base::Scheduler::LONG_WAIT + 1);
    EXPECT_EQ(console.Take("still waits for the arena's set-up: a room of the world named as the template scene"), 1);

    // The room arrives long after the other reports and no signal is sent for it here, so the
    // state has to keep looking at the world.
    AddRoom("Template");
    RunFrames(2);
    EXPECT_TRUE(IsIn<SoldierSetupBattleState>());
    EXPECT_EQ(battle->WaveIndex(), 0);
    EXPECT_EQ(commands.Take(), "spawn");
}

TEST_F(OpeningBattleStatesTest, ScenesLoadedBeforeTheArenaIsEnteredCountOnlyAtTheNextLoad)
{
    AddRoom("Template");
    Enter<ArenaSetupBattleState>();
    LoadScene("Arena_Dunes");
    LoadScene("Template");
    arenaModel->EnterArena(3, arenas, "DAY");
    arenaModel->arenaPresetActivated.Execute();
    battle->supervisorsInstantiated.Execute();
    battle->coversReady.Execute();
    RunFrames(3);
    EXPECT_TRUE(IsIn<ArenaSetupBattleState>());

    // The name does not matter. A load makes the state look again at what is loaded, and now that
    // the arena is entered it finds the two scenes from before.
    LoadScene("Lights");
    RunFrames(2);
    EXPECT_TRUE(IsIn<SoldierSetupBattleState>());
}

TEST_F(OpeningBattleStatesTest, ABattleLeftDuringItsSetUpLendsNoReportToTheNext)
{
    Enter<ArenaSetupBattleState>();
    ReportArenaButItsNavigation();
    // Leaves the state with all reports in but the room.
    machine->Reset();

    // Adds the one part that was missing. If the reports of the first battle were still held, the
    // set-up would now be complete and the state would move on.
    AddRoom("Template");
    Enter<ArenaSetupBattleState>();
    RunFrames(3);
    EXPECT_TRUE(IsIn<ArenaSetupBattleState>());
}

} // namespace Halberd
