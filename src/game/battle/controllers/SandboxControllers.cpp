/*
 * Keeps the sandbox's scenario state and signals each start and stop, and makes a chosen scene the
 * current battle.
 */
#include "game/battle/controllers/SandboxControllers.h"

#include "game/data/battle/BattleModel.h"
#include "game/data/debug/SandboxModel.h"
#include "game/flow/events/ToolEvents.h"

namespace Halberd {

void StartScenarioController::Execute()
{
    SandboxModel& sandbox = *GetModel<SandboxModel>();
    // Path and flag are set before the signal, so its listeners see the new scenario.
    sandbox.scenarioPath = GetEvent<SandboxScenarioEvent>()->path;
    sandbox.scenarioRunning = true;
    sandbox.scenarioStarted().Execute();
}

void StopScenarioController::Execute()
{
    SandboxModel& sandbox = *GetModel<SandboxModel>();
    sandbox.scenarioRunning = false;
    sandbox.scenarioStopped().Execute();
}

void SelectSandboxTemplateController::Execute()
{
    const Ref<BattleConfig> battle = New<BattleConfig>(0);
    battle->templateSceneName = GetEvent<SandboxTemplateEvent>()->sceneName;
    // The battle is built from scratch, so it gets one default wave here.
    battle->waves.emplace_back();
    GetModel<BattleModel>()->SetCurrentConfig(battle);
}

} // namespace Halberd
