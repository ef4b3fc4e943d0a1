/*
 * Records the loaded scenes by name and announces each change after the map has been updated, so
 * listeners already see the new state.
 */
#include "game/data/application/SceneModel.h"

#include "engine/logging/LiveLogger.h"
#include "engine/scene/Scene.h"

namespace Halberd {

void SceneModel::SceneLoaded(Scene& scene)
{
    const std::string name = scene.Name();
    if (!_scenes.TryAdd(name, &scene)) {
        LiveLogger::LogError("Can't add scene " + name + " because already added");
    }
    sceneLoadCompleted.Execute(name);
}

void SceneModel::UnloadScene(std::string name)
{
    // The name is a copy, so it outlives the removal even if the caller passed the map's own key.
    _scenes.Remove(name);
    sceneUnloaded.Execute(name);
}

void SceneModel::Reset()
{
    // Raises no sceneUnloaded for the scenes it drops.
    _scenes.Clear();
    loadingSceneCount = 0;
    unloadingSceneCount = 0;
}

} // namespace Halberd
