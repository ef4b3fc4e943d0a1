#pragma once

#include "ai/foundation/geometry/Polygon.h"
#include "ai/foundation/graph/Graph.h"
#include "ai/runtime/navigation/supports/AbstractNavigationSupport.h"

namespace Quillon {

class FlatNavmesh;

/// Convex polygons joined along their sides. A path is searched as a corridor of polygons and then pulled taut.
///
/// A path always arrives: a destination off the mesh becomes the centre of the nearest polygon, and one that cannot be
/// reached is walked to in a straight line from where the corridor ends. Only a mesh without polygons gives no path.
/// Paths turn at the very corners of the polygons, whatever the agent's radius.
class NavigationMesh : public AbstractNavigationSupport
{
public:
    enum class NavigationMeshPathMethod
    {
        WEB,
        AREA
    };

    /// Every edge of the graph carries a PolygonEdgeConnection.
    NavigationMesh(std::string supportName, Ref<Graph<Polygon>> polygons);
    ~NavigationMesh() override;

    using AbstractNavigationSupport::ComputePath;
    /// Always searches by AREA.
    void ComputePath(Vector3 startPosition, Vector3 endPosition, float agentRadius,
                     std::vector<Vector3>& path) override;
    /// Searches by `pathMethod`, and looks for both ends round those of the agent's last path first.
    void ComputePath(const Agent& agent, Vector3 destination, float agentRadius, float explorationRadius,
                     std::vector<Vector3>& path) override;
    void CacheInformation() override;
    bool IsPointInside(Vector3 position) override;
    void Translate(Vector3 offset) override;
    void SyncAgent(const Agent& agent) override;

    /// The graph as the searches see it, made anew after each change of the graph.
    const FlatNavmesh& Flat();

    /// Empty once disposed.
    const Ref<Graph<Polygon>>& GetGraph() const { return _graph; }

    NavigationMeshPathMethod pathMethod = NavigationMeshPathMethod::AREA;

protected:
    void OnDispose() override;

private:
    struct SearchData;

    SearchData& CurrentSearchData();
    void FindPath(int fromPolygon, int destinationPolygon, Vector3 from, Vector3 destination,
                  NavigationMeshPathMethod method, std::vector<Vector3>& path);

    Ref<Graph<Polygon>> _graph;
    std::unique_ptr<SearchData> _searchData;
};

} // namespace Quillon
