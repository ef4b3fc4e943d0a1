/*
 * Adds the AI's components and controllers to the type registry that the caller passes in. It
 * keeps no state of its own: the one function only names the classes as template arguments to Add,
 * and whatever comes of that lives in the registry. A class left out of these calls is not
 * registered from here, so a new one needs both its header among the includes and its name in a
 * call.
 */
#include "ai/AiTypes.h"

#include "ai/navmesh-tool/NavigationMarkers.h"
#include "ai/navmesh-tool/NavigationMeshGeneratorController.h"
#include "ai/runtime/animation/StateMachineWatcher.h"
#include "ai/runtime/controllers/AgentController.h"
#include "ai/runtime/controllers/EnvironmentController.h"
#include "ai/runtime/controllers/FrameRateControllers.h"
#include "ai/runtime/controllers/SceneObjectFactoryController.h"
#include "ai/runtime/debug/DebugStackByAgent.h"
#include "ai/runtime/navigation/assets/BakedNavMeshSurface.h"
#include "ai/runtime/navigation/controllers/NavigationAreaController.h"
#include "ai/runtime/navigation/controllers/NavigationMeshController.h"
#include "ai/runtime/navigation/controllers/PathNavigationController.h"
#include "ai/runtime/navigation/controllers/WaypointController.h"
#include "ai/runtime/navigation/controllers/WaypointGraphController.h"
#include "ai/runtime/rooms/EnvironmentRoomController.h"
#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "base/types/TypeRegistry.h"

namespace Quillon {

void RegisterAiTypes(TypeRegistry& types)
{
    types.Add<DebugStackByAgentComponent>();
    types.Add<SmartObjectController>();
    types.Add<StateMachineWatcher>();
    types.Add<EnvironmentRoomController>();
    types.Add<BakedNavMeshSurface>();
    // Add takes any number of classes, so related ones can share a call.
    types.Add<NavigationMeshGeneratorController, HoleNavigationController, StaticNavigationController,
              SceneObjectMapController>();
    types.Add<NavigationAreaController, NavigationMeshController>();
    types.Add<WaypointController, WaypointGraphController, PathNavigationController>();
    types.Add<EnvironmentController, AgentController>();
    types.Add<SceneObjectFactoryController, FPSGUIController, ForceFPSController>();
}

} // namespace Quillon
