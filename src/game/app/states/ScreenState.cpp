/*
 * Entering a screen state dispatches the loading of its scenes, leaving it their unloading.
 */
#include "game/app/states/ScreenState.h"

#include "game/app/scenes/SceneCommands.h"

namespace Halberd {

void ScreenState::OnEnter()
{
    Dispatch(LoadSceneCommand{.sceneNames = _sceneNames});
}

void ScreenState::OnExit()
{
    Dispatch(UnloadSceneCommand{.sceneNames = _sceneNames});
}

} // namespace Halberd
