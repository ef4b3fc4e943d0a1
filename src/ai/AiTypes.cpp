#include "ai/AiTypes.h"

#include "ai/foundation/debug/DebugStackByAgent.h"
#include "ai/navigation/assets/BakedNavMeshSurface.h"
#include "ai/navmesh-tool/NavigationMarkers.h"
#include "ai/navmesh-tool/NavigationMeshGeneratorController.h"
#include "ai/runtime/rooms/EnvironmentRoomController.h"
#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "base/types/TypeRegistry.h"

namespace Quillon {

void RegisterAiTypes(TypeRegistry& types)
{
    types.Add<DebugStackByAgentComponent>();
    types.Add<SmartObjectController>();
    types.Add<EnvironmentRoomController>();
    types.Add<BakedNavMeshSurface>();
    types.Add<NavigationMeshGeneratorController, HoleNavigationController, StaticNavigationController,
              SceneObjectMapController>();
}

} // namespace Quillon
