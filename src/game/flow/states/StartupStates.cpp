/*
 * Makes the start-up states load their scenes on entry by dispatching a LoadSceneCommand, a
 * different set for each state. InitState and SandboxState carry the LaunchState mark, and
 * SandboxState loads nothing itself.
 */
#include "game/flow/states/StartupStates.h"

#include "game/flow/commands/SceneCommands.h"
#include "game/flow/states/StateMarks.h"
#include "game/helpers/scenes/SceneHelper.h"

namespace Halberd {

using namespace SceneHelper;

void InitState::Describe(TypeBuilder<InitState>& type)
{
    type.Mark(LaunchState());
}

void InitState::OnEnter()
{
    Dispatch(LoadSceneCommand{.sceneNames = {HUB_CONTEXT_SCENE_NAME, POP_UPS_SCENE_NAME}});
}

void NetworkConnectionState::OnEnter()
{
    Dispatch(
        LoadSceneCommand{.sceneNames = {HEADER_SCENE_NAME, TUTORIAL_SCENE_NAME, IN_GAME_LOADING_SCREEN_SCENE_NAME}});
}

void TapToPlayState::Describe(TypeBuilder<TapToPlayState>& type)
{
    // The mark itself asks for the clean-up; false makes it run at once, even while scenes are
    // still unloading.
    type.Mark(AutoCleanUpStateAttribute{.waitForSceneUnload = false});
}

void TapToPlayState::OnEnter()
{
    Dispatch(LoadSceneCommand{.sceneNames = {HUB_SCREEN_2D_SCENE_NAME, HUB_SCREEN_3D_SCENE_NAME}});
}

void SandboxState::Describe(TypeBuilder<SandboxState>& type)
{
    type.Mark(LaunchState());
}

} // namespace Halberd
