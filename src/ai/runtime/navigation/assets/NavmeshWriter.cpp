/*
 * Turns a navigation support into the header and payload that NavmeshParser reads back. ListLinks
 * numbers the nodes by their place among the present ones and reduces an edge and its mirror to
 * one link. The nodes must enter the payload in the same PresentNodes order, or the links would
 * name the wrong ones. Meshes put their links in the header; grids and graphs append them to the
 * payload.
 */
#include "ai/runtime/navigation/assets/NavmeshWriter.h"

#include "ai/foundation/graph/EdgeConnections.h"
#include "ai/navigation/assets/AssetPair.h"
#include "ai/runtime/navigation/assets/NavmeshParser.h"
#include "ai/runtime/navigation/supports/NavigationGrid.h"
#include "ai/runtime/navigation/supports/NavigationMesh.h"

namespace Quillon::NavmeshWriter {
namespace {

/// An edge and its mirror, with the nodes numbered as in the payload.
struct Link
{
    int from;
    int to;
    float weight;
    Ref<IEdgeConnection> content;
};

template <class T>
std::vector<Link> ListLinks(const Graph<T>& graph)
{
    // Only links from a lower to a higher number are kept below, so a one-way edge the other way
    // would be lost.
    if (graph.oriented) {
        throw ArgumentError("A navigation asset cannot hold an oriented graph.");
    }
    // Closes the gaps between ids: 0, 2 and 5 become 0, 1 and 2, and an edge from 2 to 5 is
    // written as 1 to 2. The set is filled first because an edge may lead to a later node.
    OrderedSet<int> nodeIds;
    for (const Ref<GraphNode<T>>& node : graph.PresentNodes()) {
        nodeIds.Add(node->id);
    }

    std::vector<Link> links;
    for (const Ref<GraphNode<T>>& node : graph.PresentNodes()) {
        for (const GraphEdge<T>& edge : node->Edges()) {
            const Link link = {nodeIds.IndexOf(node->id), nodeIds.IndexOf(edge.endNode->id), edge.weight, edge.content};
            // The mirror fails this test, as does an edge from a node to itself. The content comes
            // from the direction that is kept, so its sides or direction fit the two numbers.
            if (link.from < link.to) {
                links.push_back(link);
            }
        }
    }
    return links;
}

Json MakeHeader(const AbstractNavigationSupport& support, NavigationMode mode, int numNodes)
{
    Json header;
    header.Set("mode", static_cast<int>(mode));
    header.Set("name", support.name);
    // Must equal the number of nodes in the payload, because the parser counts them off to find
    // what follows.
    header.Set("numNodes", numNodes);
    Json& access = header.Set("access", Json::Array());
    for (const AccessPoint& point : support.accessPoints) {
        access.Add(Json::Members{{"position", ToJsonList(point.position)}, {"type", static_cast<int>(point.type)}});
    }
    return header;
}

void WritePolygon(const Polygon& polygon, PayloadWriter& payload)
{
    // Written as a float because ReadPolygon reads it as one.
    payload.Write(static_cast<float>(polygon.NumCorners()));
    payload.Write(polygon.center);
    payload.Write(polygon.min);
    payload.Write(polygon.max);
    for (int corner = 0; corner < polygon.NumCorners(); ++corner) {
        payload.Write(polygon.points[corner]);
        payload.Write(At(polygon.normals, corner));
        payload.Write(At(polygon.unitVectors, corner));
    }
}

NavigationAsset WritePoints(const PointGraphSupport& support, NavigationMode mode)
{
    PayloadWriter payload;
    for (const Ref<GraphNode<Vector3>>& node : support.graph->PresentNodes()) {
        payload.Write(node->content);
    }
    for (const Link& link : ListLinks(*support.graph)) {
        payload.Write(link.from);
        payload.Write(link.to);
        if (mode == NavigationMode::GRID) {
            // Each link of a grid needs a GridEdgeConnection; content of another type throws.
            payload.Write(static_cast<int>(CastOrThrow<GridEdgeConnection>(*link.content).direction));
        }
    }
    return {MakeHeader(support, mode, support.graph->GetNumNodes()), payload.Bytes()};
}

} // namespace

NavigationAsset Write(const NavigationMesh& mesh)
{
    const Graph<Polygon>& graph = *mesh.GetGraph();
    PayloadWriter payload;
    for (const Ref<GraphNode<Polygon>>& node : graph.PresentNodes()) {
        WritePolygon(*node->content, payload);
    }

    Json::Array weights;
    Json::Array edgeData;
    for (const Link& link : ListLinks(graph)) {
        const auto& sides = CastOrThrow<PolygonEdgeConnection>(*link.content);
        weights.emplace_back(link.weight);
        // Four numbers go with each weight, in the same order, so two links give 2 weights and 8
        // numbers.
        edgeData.insert(edgeData.end(), {link.from, link.to, sides.inputArcId, sides.outputArcId});
    }

    Json header = MakeHeader(mesh, NavigationMode::MESH, graph.GetNumNodes());
    header.Set("method", static_cast<int>(mesh.pathMethod));
    header.Set("edgeWeights", std::move(weights));
    header.Set("edgeData", std::move(edgeData));
    return {std::move(header), payload.Bytes()};
}

NavigationAsset Write(const NavigationGrid& grid)
{
    // The octree is not stored, since ReadGrid computes it again from the grid it has read.
    NavigationAsset asset = WritePoints(grid, NavigationMode::GRID);
    asset.header.Set("origin", ToJsonList(grid.origin));
    asset.header.Set("size", ToJsonList(grid.size));
    asset.header.Set("sampling", grid.sampling);
    asset.header.Set("smooth", static_cast<int>(grid.smoothPath));
    return asset;
}

NavigationAsset Write(const NavigationGraph& waypoints)
{
    return WritePoints(waypoints, NavigationMode::GRAPH);
}

} // namespace Quillon::NavmeshWriter
