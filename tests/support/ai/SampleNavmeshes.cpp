#include "support/ai/SampleNavmeshes.h"

#include "ai/foundation/graph/EdgeConnections.h"

namespace Testing {
namespace {

using namespace Quillon;

void BindIfAdjoining(Graph<Polygon>& graph, const Ref<GraphNode<Polygon>>& from, const Ref<GraphNode<Polygon>>& to)
{
    const Polygon& a = *from->content;
    const Polygon& b = *to->content;
    if (Math::Distance(a.center, b.center) > a.extends + b.extends) {
        return;
    }
    for (int input = 0; input < a.NumCorners(); ++input) {
        for (int output = 0; output < b.NumCorners(); ++output) {
            if (a.Corner(input) == b.Corner(output + 1) && a.Corner(input + 1) == b.Corner(output)) {
                graph.BindNodes(from, to, 1.0f, New<PolygonEdgeConnection>(input, output));
            }
        }
    }
}

Ref<NavigationMesh> JoinPolygons(const std::vector<std::vector<Vector3>>& outlines)
{
    const auto graph = New<Graph<Polygon>>(false);
    for (const std::vector<Vector3>& outline : outlines) {
        const auto node = New<GraphNode<Polygon>>(New<Polygon>(outline));
        node->content->ComputeEdgesData();
        for (const Ref<GraphNode<Polygon>>& earlier : graph->Nodes()) {
            BindIfAdjoining(*graph, earlier, node);
        }
        graph->AddNode(node);
    }
    return New<NavigationMesh>("floor", graph);
}

std::vector<Vector3> Rectangle(float left, float near, float right, float far)
{
    return {{left, 0, near}, {left, 0, far}, {right, 0, far}, {right, 0, near}};
}

} // namespace

Ref<NavigationMesh> MakeSquareNavmesh(const std::vector<std::string_view>& rows, float squareSize)
{
    std::vector<std::vector<Vector3>> outlines;
    for (int z = 0; z < Count(rows); ++z) {
        const std::string_view row = rows[Count(rows) - 1 - z];
        for (int x = 0; x < Count(row); ++x) {
            if (row[x] == '.') {
                outlines.push_back(
                    Rectangle(x * squareSize, z * squareSize, (x + 1) * squareSize, (z + 1) * squareSize));
            }
        }
    }
    return JoinPolygons(outlines);
}

Ref<NavigationMesh> MakeLatticeNavmesh()
{
    std::vector<float> lines = {0};
    for (int obstacle = 0; obstacle < 10; ++obstacle) {
        lines.push_back(obstacle * 10 + 3.5f);
        lines.push_back(obstacle * 10 + 6.5f);
    }
    lines.push_back(100);

    std::vector<std::vector<Vector3>> outlines;
    for (int z = 0; z + 1 < Count(lines); ++z) {
        for (int x = 0; x + 1 < Count(lines); ++x) {
            const std::vector<Vector3> corners = Rectangle(lines[x], lines[z], lines[x + 1], lines[z + 1]);
            // The crossings of the lanes are cut in two, as a generator would leave them.
            if (x % 2 == 0 && z % 2 == 0) {
                outlines.push_back({corners[0], corners[1], corners[2]});
                outlines.push_back({corners[0], corners[2], corners[3]});
            } else if (x % 2 == 0 || z % 2 == 0) {
                outlines.push_back(corners);
            }
        }
    }
    return JoinPolygons(outlines);
}

} // namespace Testing
