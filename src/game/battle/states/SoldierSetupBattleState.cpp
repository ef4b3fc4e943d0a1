/*
 * Requests a wave's spawn and collects three reports as bits until initializationCompeted reaches
 * 7. The first wave places both teams and waits for a preload, while later waves place only the
 * red team and count the preload as done. From here the first wave goes on to the intro cinematic
 * and later ones to the start transition. The first wave's completion also ends the loading
 * measure that InitializeBattleState started.
 */
#include "game/battle/states/SoldierSetupBattleState.h"

#include "game/battle/modules/WeaponModule.h"
#include "game/battle/services/BattleSoldiersCommands.h"
#include "game/battle/services/deploy/BattleDeployService.h"
#include "game/battle/states/IntroBattleStates.h"
#include "game/battle/states/OpeningBattleStates.h"
#include "game/battle/states/WaveStartBattleStates.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/presentation/loading-times/KPITrackingService.h"

namespace Halberd {

void SoldierSetupBattleState::Initialize()
{
    battleDeployService = GetTesselService<BattleDeployService>();
    kpiTrackingService = GetTesselService<KPITrackingService>();
    teamDeploymentModel = GetModel<TeamDeploymentModel>();
    ABattleState::Initialize();
}

void SoldierSetupBattleState::OnBind()
{
    BattleSoldiersModel& soldiers = *battleSoldiersModel;
    const Signal<SoldierAgent&>::Listener added{this, &SoldierSetupBattleState::OnAgentAdded};
    // Each listener is unbound before it is bound, so binding the state again still leaves one
    // call per signal.
    soldiers.agentAdded.Unbind(added);
    soldiers.agentAdded.Bind(added);
    const Signal<std::string_view>::Listener spawned{this, &SoldierSetupBattleState::OnTeamSpawnCompleted};
    soldiers.teamSpawnCompleted.Unbind(spawned);
    soldiers.teamSpawnCompleted.Bind(spawned);
    const Signal<>::Listener preloaded{this, &SoldierSetupBattleState::OnDeployedAgentsPreloaded};
    soldiers.deployedAgentsPreloaded.Unbind(preloaded);
    soldiers.deployedAgentsPreloaded.Bind(preloaded);
    const Signal<SoldierAgent&>::Listener canvas{this, &SoldierSetupBattleState::OnSoldierCanvasAdded};
    soldiers.soldierCanvasAdded.Unbind(canvas);
    soldiers.soldierCanvasAdded.Bind(canvas);
    ABattleState::OnBind();
}

void SoldierSetupBattleState::OnStart()
{
    ABattleState::OnStart();
    // Cleared before the dispatch, so a report raised while the command runs is not wiped out.
    // This also drops the 7 left by the previous wave, which would otherwise complete the state at
    // once.
    initializationCompeted = 0;
    Dispatch(SpawnBattleWaveCommand());
}

void SoldierSetupBattleState::OnCompleted()
{
    ABattleState::OnCompleted();
    if (battleModel->IsFirstWave() && kpiTrackingService) {
        kpiTrackingService->TryStopAndSend(InitializeBattleState::LoadingMeasureName(*teamDeploymentModel));
    }
}

std::string SoldierSetupBattleState::MissingConditions() const
{
    static constexpr Condition CONDITIONS[] = {
        {TEAM_COMPLETED, "the wave's spawn"},
        {DEPLOY_AGENT_COMPLETED, "the deployed agents' preload"},
        {SOLDIER_CANVAS_COMPLETED, "a canvas for every soldier"},
    };
    return Missing("the soldiers' set-up", initializationCompeted, CONDITIONS);
}

BattleTransition SoldierSetupBattleState::GetTransition()
{
    if (battleModel->IsFirstWave()) {
        return BattleTransition::Sibling<CinematicBattleState>();
    }
    return BattleTransition::Sibling<StartTransitionBattleState>();
}

void SoldierSetupBattleState::OnUnbind()
{
    BattleSoldiersModel& soldiers = *battleSoldiersModel;
    soldiers.agentAdded.Unbind({this, &SoldierSetupBattleState::OnAgentAdded});
    soldiers.teamSpawnCompleted.Unbind({this, &SoldierSetupBattleState::OnTeamSpawnCompleted});
    soldiers.deployedAgentsPreloaded.Unbind({this, &SoldierSetupBattleState::OnDeployedAgentsPreloaded});
    soldiers.soldierCanvasAdded.Unbind({this, &SoldierSetupBattleState::OnSoldierCanvasAdded});
    ABattleState::OnUnbind();
}

void SoldierSetupBattleState::OnAgentAdded(SoldierAgent& soldier)
{
    // Soldiers without a weapon module have nothing to block and are passed over.
    if (const Ref<WeaponModule> weapon = soldier.GetModule<WeaponModule>()) {
        weapon->UpdateShootBlockers(true, WeaponModule::DEPLOY_OR_TRANSITION);
    }
}

void SoldierSetupBattleState::OnTeamSpawnCompleted(std::string_view /*teamName*/)
{
    battleDeployService->PlaceTeamSoldiers(battleSoldiersModel->RedTeam());
    UpdateInitalizationComplete(TEAM_COMPLETED);
    if (!battleModel->IsFirstWave()) {
        // No preload is dispatched on later waves, so no report would come and the bit is set by
        // hand. Completion is then at least 1 + 2 = 3, and the canvases add the last 4.
        UpdateInitalizationComplete(DEPLOY_AGENT_COMPLETED);
        return;
    }
    battleDeployService->PlaceTeamSoldiers(battleSoldiersModel->BlueTeam());
    // On the first wave the preload bit comes from OnDeployedAgentsPreloaded, once the agents
    // requested here are reported ready.
    Dispatch(PreloadDeployedAgentsCommand());
}

void SoldierSetupBattleState::OnSoldierCanvasAdded(SoldierAgent& /*soldier*/)
{
    // Every new canvas triggers a check of all living soldiers, and one without a canvas is enough
    // to keep waiting. With five alive and four canvases it returns early, and the fifth canvas
    // sets the bit. Dead soldiers do not hold the wave up.
    for (const Ref<SoldierAgent>& alive : battleSoldiersModel->AliveSoldierAgents()) {
        if (!alive->soldierCanvas) {
            return;
        }
    }
    UpdateInitalizationComplete(SOLDIER_CANVAS_COMPLETED);
}

} // namespace Halberd
