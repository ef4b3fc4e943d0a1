#pragma once

#include "ai/foundation/graph/Graph.h"

namespace Quillon {

/// The named waypoint graphs of one AI world, and its one navigation graph. A key names either a main graph or a
/// sub-graph, never both. Misuse throws InvalidOperationError and changes nothing.
class PathManager final : public Object
{
public:
    using WaypointGraph = Graph<Vector3>;

    /// Gives the graph the key as its name. A key that names a sub-graph is ignored.
    void AddWaypointsGraph(const std::string& key, const Ref<WaypointGraph>& waypointsGraph);
    void RemoveWaypointsGraph(std::string_view key);

    /// Empty for an unknown key and for that of a sub-graph.
    Ref<WaypointGraph> GetWaypointsGraph(std::string_view key) const;
    bool Contains(std::string_view key) const { return _pathIdToWaypointGraph.Contains(key); }
    /// The keys of the main graphs, the oldest first.
    std::vector<std::string> PathKeys() const { return _pathIdToWaypointGraph.Keys(); }
    int NumWaypoitsGraph() const { return _pathIdToWaypointGraph.Size(); }

    /// A main graph under `subGraphKey` makes way. The one under `mainGraphKey` need not be there yet.
    void RegisterSubGraph(std::string mainGraphKey, std::string subGraphKey, Ref<WaypointGraph> subGraph);
    void RemoveSubGraph(std::string_view mainGraphKey, std::string_view subGraphKey);
    /// Adds the nodes of its sub-graphs to a main graph, which can be done once.
    void MergeSubGraphOf(std::string_view graphKey);

    /// Empties the main graphs and the navigation graph, and forgets every graph.
    void Dispose();

    Ref<WaypointGraph> navMesh;

private:
    struct SubGraph
    {
        std::string mainGraphKey;
        Ref<WaypointGraph> graph;
    };

    OrderedMap<std::string, Ref<WaypointGraph>> _pathIdToWaypointGraph;
    OrderedMap<std::string, SubGraph> _subGraphKeyToGraph;
};

} // namespace Quillon
