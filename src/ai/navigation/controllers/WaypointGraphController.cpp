/*
 * Publishes a waypoint graph to the path manager of its environment under graphKey. The graph is
 * built on the first request that finds none, so it need not be ready beforehand. OnCreate settles
 * the key that OnEnvironmentFound registers the graph with, and a controller that starts without
 * an environment throws.
 */
#include "ai/navigation/controllers/WaypointGraphController.h"

#include "ai/foundation/registries/IdCounter.h"
#include "ai/navigation/waypoints/PathManager.h"
#include "ai/runtime/world/Environment.h"

namespace Quillon {

void WaypointGraphController::Describe(TypeBuilder<WaypointGraphController>& type)
{
    type.Field("oriented", &WaypointGraphController::oriented);
    type.Field("graphKey", &WaypointGraphController::graphKey);
    type.Field("displayOnGame", &WaypointGraphController::displayOnGame);
    type.Field("displayDistance", &WaypointGraphController::displayDistance);
    type.Field("displayDirection", &WaypointGraphController::displayDirection);
}

const Ref<Graph<Vector3>>& WaypointGraphController::WaypointsGraph()
{
    if (!GetGraph()) {
        BuildGraph();
    }
    return GetGraph();
}

void WaypointGraphController::OnCreate()
{
    // Only an empty key is replaced; one that was set beforehand is kept as it is.
    if (graphKey.empty()) {
        graphKey = "waypointGraph_" + std::to_string(IdCounter<WaypointGraphController>::Next());
    }
    AbstractPathController::OnCreate();
}

void WaypointGraphController::OnStart()
{
    if (!GetEnvironment()) {
        throw InvalidOperationError("No environment available for this waypoint graph.");
    }
}

void WaypointGraphController::OnEnvironmentFound(Environment& environment)
{
    environment.pathManager->AddWaypointsGraph(graphKey, WaypointsGraph());
}

} // namespace Quillon
