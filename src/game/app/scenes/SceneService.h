#pragma once

#include "base/containers/OrderedMap.h"
#include "base/containers/OrderedSet.h"
#include "framework/core/GameAccessor.h"
#include "game/flow/commands/SceneCommands.h"

namespace Engine {
class SceneOperation;
}

namespace Halberd {

class SceneModel;

/// Loads and unloads scenes, and keeps the scene model current. States switch faster than scenes load, so a request
/// that crosses a running operation waits for its end, and a later request for the same scene cancels one that waits.
class SceneService : public VantorBase
{
    DECLARE_TYPE(SceneService, VantorBase);

public:
    SceneService();

    void LoadSceneCommandHandler(const LoadSceneCommand& command);
    void UnloadSceneCommandHandler(const UnloadSceneCommand& command);
    void SetActiveSceneCommandHandler(const SetActiveSceneCommand& command);

    /// Reports the progress of the loads.
    virtual void Update();

protected:
    virtual void LoadScene(const std::string& name);
    void OnSceneLoaded(const std::string& name);

    const Handle<SceneModel> _sceneModel;

private:
    void UnloadScene(const std::string& name);
    void OnSceneUnloaded(const std::string& name);
    void ActivateIfWanted(const std::string& name);
    void UpdateCounts();

    OrderedMap<std::string, Ref<SceneOperation>> _loadings;
    OrderedSet<std::string> _unloadings;
    OrderedSet<std::string> _loadingSceneToUnload;
    OrderedSet<std::string> _unloadingSceneToLoad;
};

} // namespace Halberd
