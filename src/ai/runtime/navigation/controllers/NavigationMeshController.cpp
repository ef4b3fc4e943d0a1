/*
 * Builds a graph of polygons from area components and registers it as a navigation mesh once the
 * environment is found. Each area becomes a node, and each connection becomes an edge that
 * remembers which side of either polygon is shared. ComputeNavmesh is static and works on any list
 * of areas, as long as every connected area is in that list too. The areas' objects may be
 * destroyed only after the mesh has been made from them.
 */
#include "ai/runtime/navigation/controllers/NavigationMeshController.h"

#include "ai/foundation/graph/EdgeConnections.h"
#include "ai/navigation/mesh/NavmeshUtils.h"
#include "ai/runtime/navigation/controllers/NavigationAreaController.h"
#include "ai/runtime/navigation/supports/NavigationMesh.h"
#include "ai/runtime/world/Environment.h"

namespace Quillon {

namespace {

using Node = GraphNode<Polygon>;

Ref<Node> MakeNode(NavigationAreaController& area)
{
    // A polygon that is already there is used as it is. Whoever changes an area's points must call
    // ComputePolygon before the mesh is built.
    if (!area.polygon) {
        area.ComputePolygon();
    }
    auto node = New<Node>(area.polygon);
    if (area.forceBorder) {
        node->dataContainer.Set<bool>("forceBorder", true);
    }
    return node;
}

void Connect(Graph<Polygon>& graph, const Ref<Node>& from, const Ref<Node>& to, const AreaConnection& connection)
{
    // A side has the number of one of the points, so a triangle accepts 0 to 2. The test comes
    // before the look for a known edge, so a wrong number throws even when the two areas are
    // already joined.
    if (!HasIndex(from->content->points, connection.arcIdInput) ||
        !HasIndex(to->content->points, connection.arcIdOutput)) {
        throw IndexError("Two navigation areas are connected by a side that one of them lacks.");
    }
    // The neighbour may have listed the same connection.
    if (!from->GetEdgeTo(to)) {
        // The input side belongs to the first node and the output side to the second. Of two
        // listings, the one met first sets the numbers.
        graph.BindNodes(from, to, 1.0f, New<PolygonEdgeConnection>(connection.arcIdInput, connection.arcIdOutput));
    }
}

} // namespace

void NavigationMeshController::Describe(TypeBuilder<NavigationMeshController>& type)
{
    type.Field("graphKey", &NavigationMeshController::graphKey);
    type.Field("visualDistance", &NavigationMeshController::visualDistance);
    type.Field("method", &NavigationMeshController::method);
    type.Field("cleanChildren", &NavigationMeshController::cleanChildren);
    type.Field("deltaHeight", &NavigationMeshController::deltaHeight);
    type.Field("layer", &NavigationMeshController::layer);
}

Ref<Graph<Polygon>> NavigationMeshController::ComputeNavmesh(const std::vector<NavigationAreaController*>& areas)
{
    // The graph is not oriented, so one binding serves both directions.
    auto graph = New<Graph<Polygon>>(false);
    Graph<Polygon>::SetContainsFunction(NavmeshUtils::NearPolygon);

    OrderedMap<const NavigationAreaController*, Ref<Node>> areaToNode;
    for (NavigationAreaController* area : areas) {
        // All nodes must exist before the second loop, since a connection may lead to an area
        // further down the list.
        graph->AddNode(areaToNode.Add(area, MakeNode(*area)));
    }
    for (const auto& [area, node] : areaToNode) {
        for (const AreaConnection& connection : area->connections) {
            Connect(*graph, node, areaToNode.At(connection.connectedArea.Get()), connection);
        }
    }
    return graph;
}

void NavigationMeshController::OnEnvironmentFound(Environment& environment)
{
    const std::vector<NavigationAreaController*> areas = Owner().GetComponentsInChildren<NavigationAreaController>();
    const auto mesh = New<NavigationMesh>(graphKey, ComputeNavmesh(areas));
    // The derived data has to be ready before the mesh is registered, as it can be queried from
    // then on.
    mesh->CacheInformation();
    environment.navigationManager.Set(graphKey, mesh);
    if (cleanChildren) {
        for (NavigationAreaController* area : areas) {
            area->Owner().Destroy();
        }
    }
}

} // namespace Quillon
