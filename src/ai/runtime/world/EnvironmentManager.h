#pragma once

#include "ai/runtime/world/Environment.h"
#include "base/object/Global.h"

namespace Quillon {

/// The live worlds of the process, by scene layer.
class EnvironmentManager
{
public:
    /// Both carry the layer.
    Signal<int> environmentAdded;
    Signal<int> environmentRemoved;

    static EnvironmentManager& Instance() { return Global<EnvironmentManager>(); }

    /// Replaces the layer's earlier world.
    void AddEnvironment(int layerId, Ref<Environment> environment);

    /// Forgets the world of the given one's layer, whichever that is by now.
    void RemoveEnvironment(const Environment& environment);

    Ref<Environment> GetEnvironment(int layerId) const { return _layerIdToEnvironment.GetOr(layerId, nullptr); }
    Ref<Environment> GetEnvironment(const SceneObject& sceneObject) const;

    /// Forgets all worlds and listeners, and raises nothing.
    void Dispose();

private:
    OrderedMap<int, Ref<Environment>> _layerIdToEnvironment;
};

} // namespace Quillon
