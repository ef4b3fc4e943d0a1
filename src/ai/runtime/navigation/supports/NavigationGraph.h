#pragma once

#include "ai/foundation/graph/Graph.h"
#include "ai/runtime/navigation/supports/AbstractNavigationSupport.h"

namespace Quillon {

/// What waypoint graphs and grids have in common: paths run from node to node of a graph of positions.
class PointGraphSupport : public AbstractNavigationSupport
{
public:
    PointGraphSupport(std::string supportName, Ref<Graph<Vector3>> points);

    using AbstractNavigationSupport::ComputePath;
    /// Ends at the node nearest to `endPosition`. The first node is left out if it lies within the agent's radius.
    void ComputePath(Vector3 startPosition, Vector3 endPosition, float agentRadius,
                     std::vector<Vector3>& path) override;
    void CacheInformation() override;
    void Translate(Vector3 offset) override;

    virtual Ref<GraphNode<Vector3>> GetNearestNodeFrom(Vector3 position) = 0;

    const Ref<Graph<Vector3>> graph;

protected:
    void OnDispose() override;
};

/// A hand-made graph of waypoints.
class NavigationGraph : public PointGraphSupport
{
public:
    using PointGraphSupport::PointGraphSupport;

    Ref<GraphNode<Vector3>> GetNearestNodeFrom(Vector3 position) override
    {
        return graph->GetNearestNodeFrom(position);
    }
};

} // namespace Quillon
