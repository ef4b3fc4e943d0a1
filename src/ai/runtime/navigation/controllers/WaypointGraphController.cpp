/*
 * Registers a waypoint graph under a key with the path manager, and can draw it as one continuous
 * line. The key must be settled before the base class runs its OnCreate, because that builds the
 * graph and looks for the environment under which it is registered. Drawing starts in OnStart and
 * is repeated whenever the graph reports a change.
 */
#include "ai/runtime/navigation/controllers/WaypointGraphController.h"

#include "ai/foundation/registries/IdCounter.h"
#include "ai/navigation/waypoints/PathManager.h"
#include "ai/runtime/world/Environment.h"
#include "engine/effects/LineRenderers.h"

namespace Quillon {

namespace {

constexpr float LINE_WIDTH = 0.1f;
constexpr float CIRCLE_RADIUS = 0.2f;
/// Radians.
constexpr float CIRCLE_STEP = 0.1f;
/// The weight at which an edge's colour has gone from green to cyan.
constexpr float HEAVY_WEIGHT = 25.0f;

void AddCircle(std::vector<Vector3>& points, Vector3 center)
{
    // Steps of 0.1 from 0 to 6.2 give 63 points. The ring is left open by the small rest up to a
    // full turn.
    for (float angle = 0.0f; angle < 2.0f * Math::PI; angle += CIRCLE_STEP) {
        points.push_back(center + Vector3(std::cos(angle), 0.0f, std::sin(angle)) * CIRCLE_RADIUS);
    }
}

} // namespace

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
    // Lets callers ask for the graph before OnCreate has run.
    if (!GetGraph()) {
        BuildGraph();
    }
    return GetGraph();
}

void WaypointGraphController::OnCreate()
{
    if (graphKey.empty()) {
        graphKey = "waypointGraph_" + std::to_string(IdCounter<WaypointGraphController>::Next());
    }
    if (displayOnGame) {
        Owner().GetOrAddComponent<LineRenderer>();
    }
    AbstractPathController::OnCreate();
}

void WaypointGraphController::OnStart()
{
    // By now the environment must have been found; without it the graph would be registered
    // nowhere.
    if (!GetEnvironment()) {
        throw InvalidOperationError("No environment available for this waypoint graph.");
    }
    if (displayOnGame) {
        // Binding this late means that the build in OnCreate draws nothing.
        WaypointsGraph()->changed.Bind({this, &WaypointGraphController::OnGraphChanged});
        DrawDebug();
    }
}

void WaypointGraphController::OnEnvironmentFound(Environment& environment)
{
    environment.pathManager->AddWaypointsGraph(graphKey, WaypointsGraph());
}

void WaypointGraphController::OnGraphChanged(int graphId)
{
    // The flag can be switched off after the start. The line then keeps what was drawn last.
    if (displayOnGame) {
        DrawDebug();
    }
}

void WaypointGraphController::DrawDebug()
{
    LineRenderer& line = Owner().GetOrAddComponent<LineRenderer>();
    line.points.clear();
    line.startWidth = LINE_WIDTH;
    line.endWidth = LINE_WIDTH;

    std::vector<Ref<GraphNode<Vector3>>> queue;
    // The drawing spreads from the start node. Without one the line stays empty, and nodes that
    // cannot be reached from it do not appear.
    if (WaypointsGraph()->startNode) {
        queue.push_back(WaypointsGraph()->startNode);
    }
    // The line has one colour: that of whatever was drawn last.
    Color color;
    // The queue grows inside the loop, so it is walked by index. An iterator could dangle after a
    // push, while the node reference points at the node itself and not into the queue.
    for (int index = 0; index < Count(queue); ++index) {
        const GraphNode<Vector3>& node = *queue[index];
        AddCircle(line.points, node.content);
        color = Color(0.2f, 0.2f, 0.7f, 0.7f);
        for (const GraphEdge<Vector3>& edge : node.Edges()) {
            // The node is added again before each edge, so the single line returns to it and then
            // runs out to the next neighbour.
            line.points.push_back(node.content);
            line.points.push_back(edge.endNode->content);
            // A weight of 10 gives a blue part of 10 / 25 = 0.4.
            color = Color(0.0f, 1.0f, edge.weight / HEAVY_WEIGHT, 1.0f);
            // Each node is queued once, which ends the walk in graphs with cycles.
            AddUnique(queue, edge.endNode.Lock());
        }
    }
    line.color = Gradient({GradientKey{0.0f, color}});
}

} // namespace Quillon
