#pragma once

#include "framework/game/Service.h"
#include "game/flow/commands/SceneCommands.h"

namespace Halberd {

class SceneService;

/// Hands the scene commands to the scene service that suits where the game runs.
class SceneServiceImplementationSwitcher final : public RuntimeService
{
    DECLARE_TYPE(SceneServiceImplementationSwitcher, RuntimeService);

public:
    SceneServiceImplementationSwitcher();

private:
    void Update() override;
    void LoadSceneCommandHandler(const LoadSceneCommand& command);
    void UnloadSceneCommandHandler(const UnloadSceneCommand& command);
    void SetActiveSceneCommandHandler(const SetActiveSceneCommand& command);

    Ref<SceneService> _implementation;
};

} // namespace Halberd
