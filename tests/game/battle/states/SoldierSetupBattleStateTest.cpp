#include "game/battle/states/SoldierSetupBattleState.h"
#include "BattleStateTest.h"
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/states/IntroBattleStates.h"
#include "game/battle/states/WaveStartBattleStates.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/soldiers/SoldierProgression.h"

namespace Halberd {

/// A battle of two waves on an arena whose nine spawn positions lie at x = 1 to 9; Okoro stands in slot 4 of the
/// player's grid and Kowal in slot 0 of the enemy's, on both waves.
class SoldierSetupBattleStateTest : public Testing::BattleStateTest
{
protected:
    SoldierSetupBattleStateTest()
    {
        CreateStates<SoldierSetupBattleState, CinematicBattleState, IntroBattleState, StartTransitionBattleState,
                     TransitionningBattleState>();
        StartBattle(2);
        ArenaConfigModel& arenas = *GameAccessor::GetModel<ArenaConfigModel>();
        for (int index = 1; index <= 9; ++index) {
            arenas.spawnPositions.emplace_back(index, 0, 10);
        }
        TacticalDeployModel& grid = *GetTesselModel<TacticalDeployModel>(nullptr);
        grid.selectedSoldiersGridPositions = {{4, config.Soldier("Okoro").id}};
        grid.enemySoldiersGridPositions = {{{0, config.Soldier("Kowal").id}}, {{0, config.Soldier("Kowal").id}}};
    }

    void Spawn()
    {
        okoro = Enlist("Okoro", "Blue");
        kowal = Enlist("Kowal", "Red");
        soldiers.teamSpawnCompleted.Execute("Red");
    }

    void GiveCanvas(SoldierAgent& soldier)
    {
        soldiers.AssignSoldierCanvas(soldier.Id(), SceneObject::Create("Canvas"));
    }

    Ref<SoldierAgent> okoro;
    Ref<SoldierAgent> kowal;
};

TEST_F(SoldierSetupBattleStateTest, TheFirstWaveWaitsForBothTeamsTheirDeployedAgentsAndEveryCanvas)
{
    Enter<SoldierSetupBattleState>();
    RunFrames();
    EXPECT_EQ(commands.Take(), "spawn");

    Spawn();
    EXPECT_TRUE(okoro->GetModule<WeaponModule>()->ShootBlockers() & WeaponModule::DEPLOY_OR_TRANSITION);
    // Slot 4 is spawn position 3, and the enemy stands on the mirror of its own.
    EXPECT_EQ(okoro->quilAgent->actor->position, Vector3(4, 0, 10));
    EXPECT_EQ(kowal->quilAgent->actor->position, Vector3(-8, 0, 10));
    RunFrames();
    EXPECT_EQ(commands.Take(), "preload");

    GiveCanvas(*okoro);
    soldiers.deployedAgentsPreloaded.Execute();
    RunFrames(3);
    EXPECT_TRUE(IsIn<SoldierSetupBattleState>());
    // Without an arena cinematic the battle goes on to the intro, which waits for both to deploy.
    AddDeployer();
    for (SoldierAgent* soldier : {okoro.Get(), kowal.Get()}) {
        soldier->RemoveTag("SLEEP");
        soldier->AddTag("DEPLOY");
    }
    GiveCanvas(*kowal);
    RunFrames(3);
    EXPECT_TRUE(IsIn<IntroBattleState>());
}

TEST_F(SoldierSetupBattleStateTest, ALaterWavePlacesOnlyTheEnemyAndWaitsForNoDeployedAgent)
{
    battle->EndWave(true);
    okoro = Enlist("Okoro", "Blue");
    GiveCanvas(*okoro);
    Enter<SoldierSetupBattleState>();
    kowal = Enlist("Kowal", "Red");
    soldiers.teamSpawnCompleted.Execute("Red");
    GiveCanvas(*kowal);
    EXPECT_TRUE(RunUntil([this] { return !IsIn<SoldierSetupBattleState>(); }));
    EXPECT_TRUE(IsIn<StartTransitionBattleState>());
    EXPECT_EQ(commands.Take(), "spawn");
    EXPECT_EQ(okoro->quilAgent->actor->position, Vector3());
    EXPECT_EQ(kowal->quilAgent->actor->position, Vector3(-8, 0, 10));
}

} // namespace Halberd
