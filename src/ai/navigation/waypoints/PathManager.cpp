/*
 * Keeps main graphs and sub-graphs in two maps that share no key: registering a sub-graph drops
 * the main graph under its key, and adding a main graph under a sub-graph's key does nothing. A
 * sub-graph stores the key of its main graph, by which MergeSubGraphOf finds it.
 */
#include "ai/navigation/waypoints/PathManager.h"

namespace Quillon {

void PathManager::AddWaypointsGraph(const std::string& key, const Ref<WaypointGraph>& waypointsGraph)
{
    if (Contains(key)) {
        throw InvalidOperationError("This waypointgraph already exists.");
    }
    if (_subGraphKeyToGraph.Contains(key)) {
        return;
    }
    // The name is set after both checks, so a refused graph keeps its old one.
    waypointsGraph->name = key;
    _pathIdToWaypointGraph.Add(key, waypointsGraph);
}

void PathManager::RemoveWaypointsGraph(std::string_view key)
{
    if (!_pathIdToWaypointGraph.Remove(key)) {
        throw InvalidOperationError("This graph does not exist.");
    }
}

Ref<PathManager::WaypointGraph> PathManager::GetWaypointsGraph(std::string_view key) const
{
    return _pathIdToWaypointGraph.GetOr(key, nullptr);
}

void PathManager::RegisterSubGraph(std::string mainGraphKey, std::string subGraphKey, Ref<WaypointGraph> subGraph)
{
    if (_subGraphKeyToGraph.Contains(subGraphKey)) {
        throw InvalidOperationError("A subgraph can be registered only once.");
    }
    // The result is ignored, as the key need not have a main graph. This has to come before the
    // key is moved from.
    _pathIdToWaypointGraph.Remove(subGraphKey);
    _subGraphKeyToGraph.Add(std::move(subGraphKey), {std::move(mainGraphKey), std::move(subGraph)});
}

void PathManager::RemoveSubGraph(std::string_view mainGraphKey, std::string_view subGraphKey)
{
    const SubGraph* subGraph = _subGraphKeyToGraph.Find(subGraphKey);
    // A sub-graph of another main graph counts as missing.
    if (!subGraph || subGraph->mainGraphKey != mainGraphKey) {
        throw InvalidOperationError("This subGraph does not exist.");
    }
    _subGraphKeyToGraph.Remove(subGraphKey);
}

void PathManager::MergeSubGraphOf(std::string_view graphKey)
{
    for (const auto& [key, subGraph] : _subGraphKeyToGraph) {
        if (subGraph.mainGraphKey == graphKey) {
            // Reached only for a matching sub-graph, by which time the main graph must have been
            // added. The sub-graph stays registered.
            _pathIdToWaypointGraph.At(graphKey)->MergeGraph(*subGraph.graph);
        }
    }
}

void PathManager::Dispose()
{
    if (navMesh) {
        navMesh->Clear();
    }
    for (const auto& [key, graph] : _pathIdToWaypointGraph) {
        // The edges go first, while the graph can still list its nodes.
        for (const Ref<GraphNode<Vector3>>& node : graph->PresentNodes()) {
            node->RemoveAllEdges();
        }
        graph->Clear();
    }
    _pathIdToWaypointGraph.Clear();
    _subGraphKeyToGraph.Clear();
    navMesh.Reset();
}

} // namespace Quillon
