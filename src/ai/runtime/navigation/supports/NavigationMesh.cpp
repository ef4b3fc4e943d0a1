/*
 * Answers path requests on a polygon graph from search data that is rebuilt whenever the graph's
 * revision no longer matches. A request first finds the polygons at its two ends, either across
 * the whole mesh or near those the agent used last. The search between them gives a corridor,
 * which is then pulled into points. Access to the search data goes through CurrentSearchData,
 * which does the rebuilding.
 */
#include "ai/runtime/navigation/supports/NavigationMesh.h"

#include "ai/navigation/mesh/Funnel.h"
#include "ai/navigation/mesh/NavmeshAStar.h"
#include "ai/navigation/mesh/NavmeshUtils.h"
#include "ai/navigation/mesh/NavmeshWebAStar.h"
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"

namespace Quillon {

/// All that is derived from one revision of the graph.
struct NavigationMesh::SearchData
{
    // The polygons at the two ends of an agent's last path, from which its next lookup sets out.
    // They refer to `mesh` and so are discarded along with it.
    struct PathEnds
    {
        int start = NO_POLYGON;
        int end = NO_POLYGON;
    };

    explicit SearchData(const Graph<Polygon>& graph) : revision(graph.Revision()), mesh(graph), areaSearch(mesh) {}

    int revision;
    // Must stay declared before `areaSearch`, which is constructed from it, because members are
    // initialised in order of declaration.
    FlatNavmesh mesh;
    NavmeshAStar areaSearch;
    AgentTable<PathEnds> lastEnds;
};

NavigationMesh::NavigationMesh(std::string supportName, Ref<Graph<Polygon>> polygons)
    : AbstractNavigationSupport(std::move(supportName)), _graph(std::move(polygons))
{
    Graph<Polygon>::SetContainsFunction(NavmeshUtils::NearPolygon);
}

// Defined here because unique_ptr needs the complete SearchData to destroy it, and the header only
// declares that type.
NavigationMesh::~NavigationMesh() = default;

void NavigationMesh::ComputePath(Vector3 startPosition, Vector3 endPosition, float agentRadius,
                                 std::vector<Vector3>& path)
{
    const FlatNavmesh& mesh = Flat();
    FindPath(mesh.FindNearest(startPosition), mesh.FindNearest(endPosition), startPosition, endPosition,
             NavigationMeshPathMethod::AREA, path);
}

void NavigationMesh::ComputePath(const Agent& agent, Vector3 destination, float agentRadius, float explorationRadius,
                                 std::vector<Vector3>& path)
{
    const Vector3 from = agent.actor->position;
    SearchData& data = CurrentSearchData();
    // A reference into the table, so the polygons found below are remembered for the next call. An
    // agent's first call starts with NO_POLYGON at both ends.
    SearchData::PathEnds& ends = data.lastEnds.GetOrAdd(agent.id);
    ends.start = NavmeshUtils::ExploreNeighborhood(data.mesh, ends.start, from, explorationRadius);
    ends.end = NavmeshUtils::ExploreNeighborhood(data.mesh, ends.end, destination, explorationRadius);
    FindPath(ends.start, ends.end, from, destination, pathMethod, path);
}

void NavigationMesh::CacheInformation()
{
    for (const Ref<GraphNode<Polygon>>& node : _graph->PresentNodes()) {
        node->content->ComputeBounds();
    }
    // Replaces the mesh, the search and every agent's remembered ends together. References
    // obtained from Flat() before this no longer hold.
    _searchData = std::make_unique<SearchData>(*_graph);
}

bool NavigationMesh::IsPointInside(Vector3 position)
{
    return Flat().IsPointInside(position);
}

void NavigationMesh::Translate(Vector3 offset)
{
    AbstractNavigationSupport::Translate(offset);
    for (const Ref<GraphNode<Polygon>>& node : _graph->PresentNodes()) {
        Polygon& polygon = *node->content;
        // The centre and the bounds are stored beside the points, so they have to move by the same
        // offset.
        polygon.center += offset;
        polygon.min += offset;
        polygon.max += offset;
        for (Vector3& point : polygon.points) {
            point += offset;
        }
    }
    _graph->SetAsDirty();
}

void NavigationMesh::SyncAgent(const Agent& agent)
{
    AbstractNavigationSupport::SyncAgent(agent);
    if (_searchData) {
        // The agent's next path starts its lookups afresh instead of from its old polygons.
        _searchData->lastEnds.Remove(agent.id);
    }
}

const FlatNavmesh& NavigationMesh::Flat()
{
    return CurrentSearchData().mesh;
}

void NavigationMesh::OnDispose()
{
    // No path may be requested after this, because CurrentSearchData reads the graph.
    _graph.Reset();
    _searchData.reset();
}

NavigationMesh::SearchData& NavigationMesh::CurrentSearchData()
{
    if (!_searchData || _searchData->revision != _graph->Revision()) {
        CacheInformation();
    }
    return *_searchData;
}

void NavigationMesh::FindPath(int fromPolygon, int destinationPolygon, Vector3 from, Vector3 destination,
                              NavigationMeshPathMethod method, std::vector<Vector3>& path)
{
    if (fromPolygon == NO_POLYGON || destinationPolygon == NO_POLYGON) {
        // Clears the path so that the caller does not go on with the points of an earlier one.
        path.clear();
        return;
    }
    SearchData& data = CurrentSearchData();
    const Polygon& goal = data.mesh.PolygonAt(destinationPolygon);
    // Only the destination is moved onto the mesh; the start stays where the agent is.
    if (!goal.PointInside(destination)) {
        destination = goal.center;
    }

    // AREA uses the search object kept with the mesh, while WEB is handed the mesh on each call.
    // Both yield a corridor that is pulled in the same way.
    if (method == NavigationMeshPathMethod::AREA) {
        const Corridor& corridor = data.areaSearch.GetPath(from, destination, fromPolygon, destinationPolygon);
        PullThroughCorridor(data.mesh, corridor, from, destination, path);
    } else {
        const Corridor corridor =
            NavmeshWebAStar::GetPath(data.mesh, from, destination, fromPolygon, destinationPolygon);
        PullThroughCorridor(data.mesh, corridor, from, destination, path);
    }
}

} // namespace Quillon
