#include "support/ai/SampleNavmeshes.h"

#include "ai/foundation/graph/EdgeConnections.h"

#include <algorithm>
#include <array>
#include <map>

namespace Testing {
namespace {

using namespace Quillon;

/// A side of a polygon, by the corners it runs from and to.
using SideKey = std::array<float, 6>;

SideKey KeyOf(Vector3 from, Vector3 to)
{
    return {from.x, from.y, from.z, to.x, to.y, to.z};
}

/// Where an earlier polygon's side meets one of the next polygon's run the other way.
struct Adjoining
{
    int earlier = 0;
    int input = 0;
    int output = 0;

    auto operator<=>(const Adjoining&) const = default;
};

/// Two polygons adjoin where a side of one runs the other way along a side of the other. The sides are found by their
/// corners rather than by trying every earlier polygon, since an arena has hundreds, and the edges are bound in the
/// order that trying each would give.
Ref<NavigationMesh> JoinPolygons(const std::vector<std::vector<Vector3>>& outlines)
{
    const auto graph = New<Graph<Polygon>>(false);
    std::multimap<SideKey, std::pair<int, int>> polygonAndCornerBySide;
    for (const std::vector<Vector3>& outline : outlines) {
        const auto node = New<GraphNode<Polygon>>(New<Polygon>(outline));
        node->content->ComputeEdgesData();
        const Polygon& polygon = *node->content;

        std::vector<Adjoining> adjoinings;
        for (int output = 0; output < polygon.NumCorners(); ++output) {
            const auto [first, last] =
                polygonAndCornerBySide.equal_range(KeyOf(polygon.Corner(output + 1), polygon.Corner(output)));
            for (auto side = first; side != last; ++side) {
                adjoinings.push_back({side->second.first, side->second.second, output});
            }
        }
        std::ranges::sort(adjoinings);
        for (const Adjoining& adjoining : adjoinings) {
            const Ref<GraphNode<Polygon>>& earlier = graph->Nodes()[static_cast<std::size_t>(adjoining.earlier)];
            const Polygon& other = *earlier->content;
            if (Math::Distance(other.center, polygon.center) <= other.extends + polygon.extends) {
                graph->BindNodes(earlier, node, 1.0f, New<PolygonEdgeConnection>(adjoining.input, adjoining.output));
            }
        }

        const int index = graph->NumNodes();
        for (int input = 0; input < polygon.NumCorners(); ++input) {
            polygonAndCornerBySide.emplace(KeyOf(polygon.Corner(input), polygon.Corner(input + 1)),
                                           std::pair(index, input));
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
