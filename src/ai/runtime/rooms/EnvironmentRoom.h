#pragma once

#include "ai/runtime/rooms/LogicLayerMap.h"
#include "base/math/Bounds.h"
#include "base/signals/Signal.h"

#include <memory>

namespace Engine {
class Terrain;
}

namespace Quillon {

class AbstractNavigationSupport;
class Environment;
class Occluder;

/// A box of a world with navigation supports, logic layers, an occluder and a terrain of its own. Furnish it before it
/// is given to the RoomManager.
class EnvironmentRoom final : public Object
{
public:
    const uint32_t id;
    const Bounds bounds;

    /// Need not be unique.
    std::string roomName;
    Handle<Environment> environment;
    Handle<Terrain> terrainReference;
    std::shared_ptr<const Occluder> occluder;

    /// The supports by name.
    OrderedMap<std::string, Ref<AbstractNavigationSupport>> navmeshManager;

    /// For whoever gives a support to a room that is in use; the room does not raise it itself.
    Signal<AbstractNavigationSupport&> navmeshAdded;

    /// The origin is the box's smallest corner.
    EnvironmentRoom(Vector3 origin, Vector3 size, Handle<Environment> world);

    Vector3 Center() const { return bounds.center; }
    Vector3 Size() const { return bounds.Size(); }
    bool InsideRoom(Vector3 position) const { return bounds.Contains(position); }

    /// Replaces a support of the same name.
    void AddNavigationSupport(const Ref<AbstractNavigationSupport>& support);

    void AddLogicLayer(const Ref<LogicLayer>& layer) { _logicLayers.Add(layer); }
    Ref<LogicLayer> FindLayer(LogicLayerChannelEnum channel, const Agent& agent) const;
    std::vector<LogicLayerChannelEnum> AvailableChannels() const { return _logicLayers.Channels(); }

    void Dispose();

private:
    LogicLayerMap _logicLayers;
};

} // namespace Quillon
