/*
 * Snaps both ends of a request to graph nodes through the virtual nearest-node lookup, runs A*
 * between them and copies out the node positions. Moving the graph shifts its nodes in place.
 */
#include "ai/runtime/navigation/supports/NavigationGraph.h"

#include "ai/navigation/mesh/NavmeshUtils.h"
#include "ai/navigation/search/AStar.h"

namespace Quillon {

PointGraphSupport::PointGraphSupport(std::string supportName, Ref<Graph<Vector3>> points)
    : AbstractNavigationSupport(std::move(supportName)), graph(std::move(points))
{
    // Both functions belong to the class, not to this graph, so they hold for every
    // Graph<Vector3>.
    Graph<Vector3>::SetContainsFunction(NavmeshUtils::NearPosition);
    Graph<Vector3>::SetDistanceFunction(NavmeshUtils::DistancePointToPoint);
}

void PointGraphSupport::ComputePath(Vector3 startPosition, Vector3 endPosition, float agentRadius,
                                    std::vector<Vector3>& path)
{
    path.clear();
    const Ref<GraphNode<Vector3>> startNode = GetNearestNodeFrom(startPosition);
    const Ref<GraphNode<Vector3>> endNode = GetNearestNodeFrom(endPosition);
    if (!startNode || !endNode) {
        return;
    }

    for (const Ref<GraphNode<Vector3>>& node : AStar<Vector3>::GetPath(startNode, endNode)) {
        path.push_back(node->content);
    }
    // Compares squares, which saves a root: with a radius of 0.5, a start node 0.4 away gives 0.16
    // against 0.25 and stays out.
    if (!path.empty() && Math::DistanceSquared(startPosition, startNode->content) >= agentRadius * agentRadius) {
        InsertAt(path, 0, startNode->content);
    }
}

void PointGraphSupport::CacheInformation()
{
    for (const AccessPoint& access : accessPoints) {
        graph->GetNearestNodeFrom(access.position);
    }
}

void PointGraphSupport::Translate(Vector3 offset)
{
    AbstractNavigationSupport::Translate(offset);
    for (const Ref<GraphNode<Vector3>>& node : graph->PresentNodes()) {
        node->content += offset;
    }
    // The positions were edited past the graph, which has to be told.
    graph->SetAsDirty();
}

void PointGraphSupport::OnDispose()
{
    graph->Clear();
}

} // namespace Quillon
