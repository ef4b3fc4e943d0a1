/*
 * Loads a state's scenes on entry and unloads the same list on exit.
 */
#include "game/flow/states/ScreenState.h"

#include "game/flow/commands/SceneCommands.h"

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
