/*
 * Builds navigation supports from a JSON header with a binary payload, or a mesh from JSON alone.
 * ReadSupport picks the reader by mode; each reader creates all nodes first and then binds the
 * edges, which name nodes by their index in reading order. Grids and graphs keep their edges in
 * the rest of the payload, meshes in the header. The reads must follow the order in which
 * NavmeshWriter writes. Access points are added last, to the finished support.
 */
#include "ai/runtime/navigation/assets/NavmeshParser.h"

#include "ai/foundation/graph/EdgeConnections.h"
#include "ai/navigation/assets/AssetPair.h"
#include "ai/runtime/navigation/supports/NavigationGrid.h"
#include "ai/runtime/navigation/supports/NavigationMesh.h"

#include <fmt/format.h>

namespace Quillon::NavmeshParser {
namespace {

/// From polygon, to polygon, input side and output side.
constexpr int NUMBERS_PER_EDGE = 4;

/// The enumeration's values must run from 0 to `last`.
template <class Enum>
Enum ToEnum(int value, Enum last, std::string_view meaning)
{
    // Tested before the cast, which would also accept a number that names no value. For
    // NavigationMode, whose last value is GRAPH, 0 to 2 pass while -1 and 3 throw.
    if (value < 0 || value > static_cast<int>(last)) {
        throw FormatError(fmt::format("A navigation asset has the unknown {} {}.", meaning, value));
    }
    return static_cast<Enum>(value);
}

// Takes the reader by reference, so that the caller goes on at the first edge. A count of zero or
// less gives an empty graph.
Ref<Graph<Vector3>> ReadPoints(const JSON& header, PayloadReader& payload)
{
    const auto graph = New<Graph<Vector3>>(false);
    for (int left = header.ToInt("numNodes"); left > 0; --left) {
        graph->AddNode(New<GraphNode<Vector3>>(payload.ReadVector()));
    }
    return graph;
}

Ref<NavigationGraph> ReadGraph(const JSON& header, PayloadReader payload)
{
    const Ref<Graph<Vector3>> graph = ReadPoints(header, payload);
    // The edges have no count and run to the end of the payload. After three points, the numbers
    // 0, 1, 1, 2 bind the first point to the second and the second to the third.
    while (!payload.IsAtEnd()) {
        const auto& from = At(graph->Nodes(), payload.ReadInt());
        const auto& to = At(graph->Nodes(), payload.ReadInt());
        graph->BindNodes(from, to);
    }
    return New<NavigationGraph>(header.ToStringSecure("name"), graph);
}

Ref<NavigationGrid> ReadGrid(const JSON& header, PayloadReader payload)
{
    const Ref<Graph<Vector3>> graph = ReadPoints(header, payload);
    while (!payload.IsAtEnd()) {
        // Separate statements keep the reads in order. As arguments of one call they could be
        // evaluated in any order.
        const auto& from = At(graph->Nodes(), payload.ReadInt());
        const auto& to = At(graph->Nodes(), payload.ReadInt());
        // A grid edge has a third number, its direction. Its weight is not stored and is set to 1.
        const Direction direction = ToEnum(payload.ReadInt(), Direction::LEFT, "direction");
        graph->BindNodes(from, to, 1.0f, New<GridEdgeConnection>(direction));
    }

    const auto grid = New<NavigationGrid>(header.ToStringSecure("name"), graph);
    grid->origin = VectorAt(header.ToFloatList("origin"));
    grid->size = VectorAt(header.ToFloatList("size"));
    grid->sampling = header.ToFloat("sampling");
    grid->smoothPath = ToEnum(header.ToInt("smooth"), NavigationGridSmoothEnum::GRID_SMOOTH, "smoothing");
    grid->ComputeOctTree();
    return grid;
}

Ref<Polygon> ReadPolygon(PayloadReader& payload)
{
    // The payload holds this count as a float. For a triangle, center, min and max follow, then
    // nine vectors, three for each corner.
    const int numCorners = Math::TruncateToInt(payload.ReadFloat());
    const auto polygon = New<Polygon>();
    polygon->center = payload.ReadVector();
    polygon->min = payload.ReadVector();
    polygon->max = payload.ReadVector();
    for (int corner = 0; corner < numCorners; ++corner) {
        polygon->points.push_back(payload.ReadVector());
        polygon->normals.push_back(payload.ReadVector());
        polygon->unitVectors.push_back(payload.ReadVector());
    }
    return polygon;
}

Ref<Polygon> ReadPolygon(const JSON& node)
{
    const auto polygon = New<Polygon>();
    polygon->center = VectorAt(node.ToFloatList("center"));
    polygon->min = VectorAt(node.ToFloatList("min"));
    polygon->max = VectorAt(node.ToFloatList("max"));

    const std::vector<float> points = node.ToFloatList("points");
    const std::vector<float> normals = node.ToFloatList("normals");
    const std::vector<float> units = node.ToFloatList("units");
    // The lists are flat, with three floats to a vector, and the points decide the number of
    // corners: 12 floats make 4.
    for (int corner = 0; corner < Count(points) / 3; ++corner) {
        polygon->points.push_back(VectorAt(points, corner));
        polygon->normals.push_back(VectorAt(normals, corner));
        polygon->unitVectors.push_back(VectorAt(units, corner));
    }
    return polygon;
}

void BindPolygons(Graph<Polygon>& graph, int from, int to, int inputArcId, int outputArcId, float weight)
{
    const auto& start = At(graph.Nodes(), from);
    const auto& end = At(graph.Nodes(), to);
    // Each side is checked against its own polygon, the input side against the start and the
    // output side against the end. For a triangle 0 to 2 pass, and 3 throws before the edge is
    // bound.
    if (!HasIndex(start->content->points, inputArcId) || !HasIndex(end->content->points, outputArcId)) {
        throw FormatError(fmt::format("The edge from polygon {} to {} names a side that is not there.", from, to));
    }
    graph.BindNodes(start, end, weight, New<PolygonEdgeConnection>(inputArcId, outputArcId));
}

Ref<NavigationMesh> ReadMesh(const JSON& header, PayloadReader payload)
{
    const auto graph = New<Graph<Polygon>>(false);
    for (int left = header.ToInt("numNodes"); left > 0; --left) {
        graph->AddNode(New<GraphNode<Polygon>>(ReadPolygon(payload)));
    }

    const std::vector<float> weights = header.ToFloatList("edgeWeights");
    const std::vector<int> edgeData = header.ToIntList("edgeData");
    for (int edge = 0; edge < Count(weights); ++edge) {
        // Edge 2 takes the numbers 8 to 11. The weights alone decide how many edges are read, so
        // both lists must have the same order.
        const auto number = [&](int index) { return At(edgeData, NUMBERS_PER_EDGE * edge + index); };
        BindPolygons(*graph, number(0), number(1), number(2), number(3), weights[edge]);
    }

    const auto mesh = New<NavigationMesh>(header.ToStringSecure("name"), graph);
    // Without this entry the mesh keeps the path method it was created with.
    if (header.Contains("method")) {
        mesh->pathMethod = ToEnum(header.ToInt("method"), NavigationMesh::NavigationMeshPathMethod::AREA, "method");
    }
    return mesh;
}

Ref<AbstractNavigationSupport> ReadSupport(const JSON& header, PayloadReader payload)
{
    // A header without a mode is read as a mesh, since 0 is MESH. ToEnum rejects unknown numbers,
    // so the default case below handles MESH alone.
    const int mode = header.Contains("mode") ? header.ToInt("mode") : 0;
    switch (ToEnum(mode, NavigationMode::GRAPH, "mode")) {
    case NavigationMode::GRID:
        return ReadGrid(header, payload);
    case NavigationMode::GRAPH:
        return ReadGraph(header, payload);
    default:
        return ReadMesh(header, payload);
    }
}

void ReadAccessPoints(const JSON& header, AbstractNavigationSupport& support)
{
    if (!header.Contains("access")) {
        return;
    }
    for (const JSON& access : header.ToJSONList("access")) {
        support.AddAccessPoint(VectorAt(access.ToFloatList("position")),
                               ToEnum(access.ToInt("type"), AccessEnum::NONE, "access type"));
    }
}

} // namespace

Ref<AbstractNavigationSupport> Parse(const JSON& header, std::string_view payload)
{
    const Ref<AbstractNavigationSupport> support = ReadSupport(header, PayloadReader(payload));
    ReadAccessPoints(header, *support);
    return support;
}

Ref<NavigationMesh> Parse(std::string_view documentText)
{
    const JSON document = JSON::CreateFromText(documentText);
    const auto graph = New<Graph<Polygon>>(false);
    for (const JSON& node : document.ToJSONList("nodes")) {
        graph->AddNode(New<GraphNode<Polygon>>(ReadPolygon(node)));
    }
    for (const JSON& edge : document.ToJSONList("edges")) {
        const std::vector<int> sides = edge.ToIntList("data");
        // The list holds the input side first, then the output side.
        BindPolygons(*graph, edge.ToInt("from"), edge.ToInt("to"), At(sides, 0), At(sides, 1), edge.ToFloat("weight"));
    }

    const auto mesh = New<NavigationMesh>(document.ToString("name"), graph);
    ReadAccessPoints(document, *mesh);
    return mesh;
}

} // namespace Quillon::NavmeshParser
