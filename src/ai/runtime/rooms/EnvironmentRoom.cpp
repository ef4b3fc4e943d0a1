/*
 * Turns a corner and a size into a centred box with its own id, and empties the room's supports,
 * layers and links on disposal.
 */
#include "ai/runtime/rooms/EnvironmentRoom.h"

#include "ai/foundation/registries/IdCounter.h"
#include "ai/runtime/navigation/supports/AbstractNavigationSupport.h"

namespace Quillon {

// Bounds takes a centre, hence the added half: origin (0, 0, 0) and size (10, 4, 10) give the
// centre (5, 2, 5).
EnvironmentRoom::EnvironmentRoom(Vector3 origin, Vector3 size, Handle<Environment> world)
    : id(IdCounter<EnvironmentRoom>::Next()), bounds(origin + size / 2.0f, size), environment(world)
{
}

void EnvironmentRoom::AddNavigationSupport(const Ref<AbstractNavigationSupport>& support)
{
    navmeshManager.Set(support->name, support);
}

Ref<LogicLayer> EnvironmentRoom::FindLayer(LogicLayerChannelEnum channel, const Agent& agent) const
{
    return _logicLayers.FindLayer(channel, agent);
}

void EnvironmentRoom::Dispose()
{
    navmeshAdded.Dispose();
    _logicLayers.Clear();
    navmeshManager.Clear();
    environment.Reset();
    terrainReference.Reset();
}

} // namespace Quillon
