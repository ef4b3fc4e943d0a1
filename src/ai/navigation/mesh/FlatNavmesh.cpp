/*
 * Flattens a graph of polygons into one array of portals, grouped by the slot of the polygon they
 * leave. The constructor adds the polygons in slot order, noting where each group ends, and then
 * gives every portal the range of the portals beyond it. Passages are numbered along the way, so
 * that a search can mark both directions across a side at once.
 */
#include "ai/navigation/mesh/FlatNavmesh.h"

#include "ai/foundation/graph/EdgeConnections.h"
#include "ai/foundation/graph/Graph.h"

#include <fmt/format.h>

namespace Quillon {
namespace {

std::vector<Ref<Polygon>> PolygonsBySlot(const Graph<Polygon>& graph)
{
    std::vector<Ref<Polygon>> polygons;
    for (const Ref<GraphNode<Polygon>>& node : graph.Nodes()) {
        // An empty slot stays as a null, so that an index here equals the slot in the graph.
        polygons.push_back(node ? node->content : nullptr);
    }
    return polygons;
}

} // namespace

FlatNavmesh::FlatNavmesh(const Graph<Polygon>& graph) : _polygons(PolygonsBySlot(graph)), _locator(_polygons)
{
    for (int polygon = 0; polygon < NumSlots(); ++polygon) {
        if (_polygons[polygon]) {
            AddPortals(graph, polygon);
        }
        // Pushed for empty slots too: with 2, 0 and 3 portals the list becomes 0, 2, 2, 5, and
        // slot 1 gets an empty range.
        _firstPortal.push_back(Count(_portals));
    }
    // This takes a second pass, as a portal may lead to a polygon whose range was not yet known
    // when the portal was added.
    for (Portal& portal : _portals) {
        portal.firstOnward = _firstPortal[portal.to];
        portal.endOnward = _firstPortal[portal.to + 1];
    }
}

const Portal& FlatNavmesh::PortalBetween(int from, int to) const
{
    for (const Portal& portal : PortalsOf(from)) {
        if (portal.to == to) {
            return portal;
        }
    }
    throw ArgumentError(fmt::format("Polygons {} and {} are not neighbours.", from, to));
}

void FlatNavmesh::AddPortals(const Graph<Polygon>& graph, int polygon)
{
    const Polygon& shape = PolygonAt(polygon);
    for (const GraphEdge<Polygon>& edge : graph.Nodes()[polygon]->Edges()) {
        const auto* sides = Cast<PolygonEdgeConnection>(edge.content);
        const int to = graph.SlotOf(edge.endNode->id);
        if (to < 0 || !sides || !HasIndex(shape.points, sides->inputArcId)) {
            throw FormatError(fmt::format("An edge of polygon {} does not cross a side into the mesh.", polygon));
        }
        _portals.push_back({
            .left = shape.Corner(sides->inputArcId),
            .right = shape.Corner(sides->inputArcId + 1),
            .from = polygon,
            .to = to,
            .passage = PassageBetween(polygon, to),
            .inputArcId = sides->inputArcId,
            .outputArcId = sides->outputArcId,
            .weight = edge.weight,
        });
    }
}

/// Polygons are added in order, so only an earlier one can have numbered the passage already.
int FlatNavmesh::PassageBetween(int from, int to)
{
    // The range of a later neighbour does not exist yet. An earlier one that has no edge back
    // leads to a new number.
    if (to < from) {
        for (const Portal& back : PortalsOf(to)) {
            if (back.to == from) {
                return back.passage;
            }
        }
    }
    return _numPassages++;
}

} // namespace Quillon
