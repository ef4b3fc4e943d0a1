/*
 * Turns the waypoints found on and beneath an object into a graph of positions. The build runs in
 * two passes, nodes first and links second, so that a link may lead to a waypoint that comes later
 * in the list. OnCreate fixes the order for subclasses: the graph is built, then the environment
 * is looked for, and the waypoints' objects go last, because the build reads them.
 */
#include "ai/runtime/navigation/controllers/AbstractPathController.h"

#include "ai/navigation/mesh/NavmeshUtils.h"
#include "ai/runtime/navigation/controllers/WaypointController.h"

namespace Quillon {

namespace {

using Node = GraphNode<Vector3>;

Ref<Node> MakeNode(const WaypointController& waypoint)
{
    auto node = New<Node>(waypoint.GetTransform().Position(), waypoint.tagName);
    if (waypoint.overrideSize) {
        node->dataContainer.Set<float>("navZoneSize", waypoint.navZoneSize);
    }
    node->dataContainer.Set<bool>("breakSmoothness", waypoint.breakSmoothness);
    node->SetLocked(waypoint.locked);
    waypoint.dataContainer.WriteTo(node->dataContainer);
    return node;
}

/// A graph holds one edge from a node to another, so of a link that is listed twice the lighter counts.
void Link(Graph<Vector3>& graph, const Ref<Node>& from, const Ref<Node>& to, float weight)
{
    // With links of weight 5 and then 2 to the same node, the edge of 5 is unbound and one of 2
    // takes its place. In the other order the 2 stays, as it does on a tie.
    if (const GraphEdge<Vector3>* known = from->GetEdgeTo(to)) {
        if (known->weight <= weight) {
            return;
        }
        graph.UnbindNodes(from, to);
    }
    graph.BindNodes(from, to, weight);
}

} // namespace

void AbstractPathController::Describe(TypeBuilder<AbstractPathController>& type)
{
    type.Field("cleanChildren", &AbstractPathController::cleanChildren);
}

void AbstractPathController::BuildGraph()
{
    // Refilling keeps the graph that others already hold through GetGraph. The orientation is
    // asked for just when the graph is first made, so a later change of it does not reach a
    // rebuild.
    if (_graph) {
        _graph->Clear();
    } else {
        _graph = New<Graph<Vector3>>(GetOrientedPropery());
    }

    OrderedMap<const WaypointController*, Ref<Node>> waypointToNode;
    for (const WaypointController* waypoint : Owner().GetComponentsInChildren<WaypointController>()) {
        const Ref<Node> node = waypointToNode.Add(waypoint, MakeNode(*waypoint));
        _graph->AddNode(node);
        // If several waypoints are marked, the last one in the list wins.
        if (waypoint->startNode) {
            _graph->startNode = node;
        }
    }
    for (const auto& [waypoint, node] : waypointToNode) {
        for (const Waypoint& link : waypoint->connexion) {
            // A link with an empty handle is skipped.
            if (link.waypointController) {
                Link(*_graph, node, waypointToNode.At(link.waypointController.Get()), link.weight);
            }
        }
    }
    // These belong to the graph type and not to this one graph, so they hold for every
    // Graph<Vector3>.
    Graph<Vector3>::SetContainsFunction(NavmeshUtils::NearPosition);
    Graph<Vector3>::SetDistanceFunction(NavmeshUtils::DistancePointToPoint);
}

void AbstractPathController::CleanChildren()
{
    for (WaypointController* waypoint : Owner().GetComponentsInChildren<WaypointController>()) {
        // A waypoint may sit on this very object, and destroying that would take this component
        // with it.
        if (&waypoint->Owner() != &Owner()) {
            waypoint->Owner().Destroy();
        }
    }
}

void AbstractPathController::OnCreate()
{
    BuildGraph();
    FindEnvironment();
    if (cleanChildren) {
        CleanChildren();
    }
}

} // namespace Quillon
