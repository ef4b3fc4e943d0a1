/*
 * Requests the shared scenes early in start-up and later makes the hub's scene the active one
 * before the state machine moves on to the network connection. The jobs stand at different points
 * of the sequence and share no data.
 */
#include "game/startup/jobs/SceneJobs.h"

#include "base/tasks/Waits.h"
#include "engine/logging/SharedSymbols.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/app/setup/AvailableOn.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/states/StartupStates.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/startup/jobs/FirstSessionJobs.h"
#include "game/startup/jobs/FrameworkJobs.h"
#include "game/startup/jobs/InitObbJob.h"

namespace Halberd {

using namespace SceneHelper;

void LoadCommonScenesJob::Describe(TypeBuilder<LoadCommonScenesJob>& type)
{
    type.Mark(DependsOn::Of<WaitForTesselJob, InitObbJob>());
}

Task<> LoadCommonScenesJob::Run()
{
    Dispatch(LoadSceneCommand{.sceneNames = {COMMON_SCENES_NAMES.begin(), COMMON_SCENES_NAMES.end()}});
    if (Global<SharedSymbols>().IS_RESTART_ENABLED) {
        Dispatch(LoadSceneCommand{.sceneNames = {RESTART_DEBUG_SCENE_NAME}});
    }
    // Gives the dispatched loads one frame and does not wait for them to finish.
    co_await NextFrame();
}

void SetHubAsActiveSceneJob::Describe(TypeBuilder<SetHubAsActiveSceneJob>& type)
{
    type.Mark(DependsOn::Of<CompleteFirstSessionJob>());
    // The sandbox skips this job, and with it the change of state in FinalizeData.
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

Task<> SetHubAsActiveSceneJob::Run()
{
    return DispatchAsync(SetActiveSceneCommand{.sceneName = HUB_CONTEXT_SCENE_NAME});
}

// The state changes here and not in Run, because Run hands back the task that sets the active
// scene.
void SetHubAsActiveSceneJob::FinalizeData()
{
    StateMachine().ChangeState<NetworkConnectionState>();
}

} // namespace Halberd
