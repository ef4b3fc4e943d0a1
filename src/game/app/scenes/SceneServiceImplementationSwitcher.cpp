/*
 * Creates one of two scene services when constructed and passes it the scene commands and the
 * frame updates. The choice holds for as long as this object lives.
 */
#include "game/app/scenes/SceneServiceImplementationSwitcher.h"

#include "engine/logging/SharedSymbols.h"
#include "game/app/scenes/SceneServiceForEditor.h"

namespace Halberd {

SceneServiceImplementationSwitcher::SceneServiceImplementationSwitcher()
{
    if (Global<SharedSymbols>().IS_IN_EDITOR) {
        _implementation = New<SceneServiceForEditor>();
    } else {
        _implementation = New<SceneService>();
    }
    // The commands are bound here and not in the scene services, so one implementation answers
    // them.
    BindCommand(&Self::LoadSceneCommandHandler);
    BindCommand(&Self::UnloadSceneCommandHandler);
    BindCommand(&Self::SetActiveSceneCommandHandler);
}

void SceneServiceImplementationSwitcher::Update()
{
    // The implementation is a plain object and not a runtime service, so its updates have to come
    // through here.
    _implementation->Update();
}

void SceneServiceImplementationSwitcher::LoadSceneCommandHandler(const LoadSceneCommand& command)
{
    _implementation->LoadSceneCommandHandler(command);
}

void SceneServiceImplementationSwitcher::UnloadSceneCommandHandler(const UnloadSceneCommand& command)
{
    _implementation->UnloadSceneCommandHandler(command);
}

void SceneServiceImplementationSwitcher::SetActiveSceneCommandHandler(const SetActiveSceneCommand& command)
{
    _implementation->SetActiveSceneCommandHandler(command);
}

} // namespace Halberd
