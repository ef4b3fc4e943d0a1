/*
 * Turns a validation request from the manual set-up model into a battle ready to start. The state
 * listens for the model's state changes, and only VALIDATE leads to Validate, which settles the
 * battle and its context, then runs three checks in turn. The first check that fails shows its
 * popup and returns with readyToFight still false, so the tester can validate again. Only a full
 * pass applies the set-up and lets IsCompleted return true.
 */
#include "game/battle/states/ManualSetupBattleState.h"

#include "base/containers/Lists.h"
#include "base/math/Random.h"
#include "base/object/Global.h"
#include "engine/logging/LiveLogger.h"
#include "game/battle/debug/ManualSetupService.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/debug/ManualSetupModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/flow/commands/TeamDeploymentCommands.h"

namespace Halberd {

void ManualSetupBattleState::Initialize()
{
    ABattleState::Initialize();
    manualSetupService = GetTesselService<ManualSetupService>();
    manualSetupModel = GetTesselModel<ManualSetupModel>(this);
}

void ManualSetupBattleState::OnBind()
{
    manualSetupModel->stateChanged.Bind({this, &ManualSetupBattleState::OnManualSetupStateChanged});
    ABattleState::OnBind();
}

void ManualSetupBattleState::OnUnbind()
{
    ABattleState::OnUnbind();
    if (manualSetupModel) {
        manualSetupModel->stateChanged.Unbind({this, &ManualSetupBattleState::OnManualSetupStateChanged});
    }
}

void ManualSetupBattleState::OnManualSetupStateChanged(BattleManualSetupStateEnum state)
{
    if (state == BattleManualSetupStateEnum::VALIDATE) {
        Validate();
    }
}

void ManualSetupBattleState::Validate()
{
    // Taken by reference, so a battle drawn for PvP is written into the model's own set-up.
    ManualSetup& setup = manualSetupModel->setup;
    GameMode mode = GameMode::CAMPAIGN;
    uint32_t missionId = setup.missionId;
    if (setup.isPvp) {
        // A PvP battle is fought on the ground of any campaign mission.
        const auto& missions = GetModel<CampaignsConfigModel>()->missionsById;
        if (missions.IsEmpty()) {
            LiveLogger::LogWarning("[Manual setup] No campaign mission to draw a PvP battle from");
        } else {
            // Each PvP validation draws anew. If the drawn mission's battle is not in the config,
            // the set-up keeps the battle and template it already had.
            const Ref<MissionConfig> mission = At(missions.Values(), Global<Random>().Range(0, missions.Size()));
            if (const Ref<BattleConfig>* battle = GetModel<BattlesConfigModel>()->battlesById.Find(mission->battleId)) {
                setup.battleId = (*battle)->id;
                setup.templateName = (*battle)->templateSceneName;
            }
        }
        mode = GameMode::PVP;
        missionId = 0;
    }
    // The context is updated ahead of the checks, so a rejected set-up has already replaced the
    // previous one.
    Execute(UpdateBattleContextCommand{.updatedContext = New<BattleContext>(mode, missionId)});

    if (!manualSetupService->IsTeamSetupValidForBattle()) {
        manualSetupService->ShowWrongTeamSetupPopup();
        return;
    }
    if (!manualSetupService->IsArenaSetupValidForBattle()) {
        manualSetupService->ShowWrongArenaSetupPopup();
        return;
    }
    if (!manualSetupService->IsBattleValid()) {
        manualSetupService->ShowWrongBattleSetupPopup();
        return;
    }
    // Applied before the flag is raised, since readyToFight alone ends this state.
    manualSetupService->ApplySetupToRealModels();
    readyToFight = true;
}

} // namespace Halberd
