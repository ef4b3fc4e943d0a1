/*
 * Runs the screens before a battle as a state with two nested steps, picking the team and placing
 * it. Entering the state selects the first step and requests bundles and scenes; GoToTactics moves
 * on to the second, which announces itself with an event; leaving unloads the scenes and resources
 * again.
 */
#include "game/battle/deployment/states/TeamDeploymentState.h"

#include "framework/states/StateMachine.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/flow/commands/BundleFetchingCommands.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/commands/TrainingCommands.h"
#include "game/flow/commands/UnloadResourcesCommand.h"
#include "game/flow/states/StateMarks.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

namespace Halberd {

using namespace SceneHelper;

namespace {

constexpr const char* TO_TACTICAL_DEPLOY_EVENT = "EvToTacticalDeploy";

// Loading and unloading share this list, so a scene added here is also released on exit.
std::vector<std::string> DeploymentScenes()
{
    return {TEAM_DEPLOYMENT_SCREEN_SCENE_NAME, PICK_TEAM_ORDER_SCREEN_3D_SCENE_NAME};
}

} // namespace

void PickTeamSubState::Describe(TypeBuilder<PickTeamSubState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
}

/// A PvP squad is matched by now: going back would leave the opponents waiting.
void TacticalDeploySubState::Describe(TypeBuilder<TacticalDeploySubState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT_UNLESS_PVP});
}

void TacticalDeploySubState::OnEnter()
{
    Dispatch(SendSingleEventCommand{.eventName = TO_TACTICAL_DEPLOY_EVENT});
}

void TeamDeploymentState::Describe(TypeBuilder<TeamDeploymentState>& type)
{
    // GetStateContext looks up this same type, so the two must change together.
    type.Mark(StateContextProvider::Of<TeamDeploymentStateContext>());
    type.Mark(TeamDeploymentFeatureState{});
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
}

TeamDeploymentState::TeamDeploymentState()
{
    // Both steps are registered here, before OnEnter or GoToTactics can ask for one of them.
    const Ref<NestedStateMachine> subStates = New<NestedStateMachine>();
    subStates->CreateStates({&TypeOf<PickTeamSubState>(), &TypeOf<TacticalDeploySubState>()});
    SetSubStateMachine(subStates);
}

Ref<TeamDeploymentStateContext> TeamDeploymentState::GetStateContext() const
{
    return TryGetContext<TeamDeploymentStateContext>();
}

void TeamDeploymentState::GoToTactics()
{
    SubStateMachine()->SetState<TacticalDeploySubState>();
}

void TeamDeploymentState::OnEnter()
{
    // The nested machine is built once in the constructor, so each entry selects the pick-team
    // step explicitly instead of relying on where the machine last stood.
    SubStateMachine()->ChangeState<PickTeamSubState>();
    Dispatch(RequireSoldierUnlockedBundlesCommand());
    Dispatch(LoadSceneCommand{.sceneNames = DeploymentScenes()});
    Dispatch(UpdateSoldiersTrainableStateCommand());
}

void TeamDeploymentState::OnExit()
{
    // Scenes are unloaded before the resources, so that what only they used is no longer held by
    // them.
    Dispatch(UnloadSceneCommand{.sceneNames = DeploymentScenes()});
    Dispatch(UnloadResourcesCommand());
}

} // namespace Halberd
