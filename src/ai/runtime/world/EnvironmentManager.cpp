/*
 * Keeps one world for each scene layer and tells listeners when a layer gains or loses one.
 */
#include "ai/runtime/world/EnvironmentManager.h"

#include "engine/scene/SceneObject.h"

namespace Quillon {

void EnvironmentManager::AddEnvironment(int layerId, Ref<Environment> environment)
{
    _layerIdToEnvironment.Set(layerId, std::move(environment));
    // The map is filled first, because AbstractEnvironmentClient answers this signal by looking
    // the world up.
    environmentAdded.Execute(layerId);
}

void EnvironmentManager::RemoveEnvironment(const Environment& environment)
{
    const int layerId = environment.layer;
    // A layer without a world raises nothing.
    if (_layerIdToEnvironment.Remove(layerId)) {
        environmentRemoved.Execute(layerId);
    }
}

Ref<Environment> EnvironmentManager::GetEnvironment(const SceneObject& sceneObject) const
{
    return GetEnvironment(sceneObject.layer);
}

void EnvironmentManager::Dispose()
{
    _layerIdToEnvironment.Clear();
    environmentAdded.Dispose();
    environmentRemoved.Dispose();
}

} // namespace Quillon
