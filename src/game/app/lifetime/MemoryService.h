#pragma once

#include "framework/game/Service.h"
#include "game/flow/commands/UnloadResourcesCommand.h"

namespace Halberd {

/// Frees the unused assets on request, and after a state that is marked with AutoCleanUpStateAttribute.
class MemoryService final : public Service
{
    DECLARE_TYPE(MemoryService, Service);

public:
    MemoryService();

private:
    void UnloadResources(const UnloadResourcesCommand& command);
    void OnStateChanged(StateController* previous, StateController& next);
    void OnSceneUnloaded(const std::string& sceneName);

    bool _cleanUpAfterStateScenesUnloaded = false;
};

} // namespace Halberd
