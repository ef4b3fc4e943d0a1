/*
 * Checks path finding between single points: on waypoint graphs, on a grid looked up through an
 * octree, and on a matrix of free and blocked cells. It also covers the keys under which graphs
 * are registered and the smoothing of a chain of waypoints, which is first cut into runs and then
 * sampled along a spline. Most expected paths are worked out by hand from a few nodes, so the
 * order of nodes and edges matters where two ways cost the same.
 */
#include "ai/navigation/search/AStar.h"
#include "ai/navigation/search/FlatAStar.h"
#include "ai/navigation/waypoints/PathManager.h"
#include "ai/navigation/waypoints/WaypointCollection.h"
#include "ai/runtime/navigation/supports/NavigationGrid.h"
#include "support/engine/EngineTest.h"

namespace Quillon {
namespace {

using PointPathsTest = Testing::EngineTest;
using Path = std::vector<Vector3>;
using enum WaypointCollection::OrderedListType;

// The `false` given to FillFromList leaves the chain open; `true`, as for the square below, also
// joins the last point to the first. Chains that are walked both ways pass `false` for `oriented`.
Ref<Graph<Vector3>> MakeChain(const Path& points, bool oriented = true)
{
    const auto graph = New<Graph<Vector3>>(oriented);
    graph->FillFromList(points, false);
    return graph;
}

TEST_F(PointPathsTest, AWaypointPathTakesTheCheaperWayAndTheFirstOfEqualOnes)
{
    const Path corners = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    NavigationGraph square("square", New<Graph<Vector3>>(false));
    // The extra node has no edges, so a path to it comes back empty.
    square.graph->FillFromList(corners, true).AddNode(New<GraphNode<Vector3>>(Vector3(20, 0, 20)));

    // Both ways round to corner 2 cost the same, and the one by corner 1 wins. From 0.5 away
    // corner 0 is left out, while the starts 1 and 2 away keep it.
    EXPECT_EQ(square.ComputePath({0.5f, 0, 0}, {5, 0, 5}, 1), (Path{corners[1], corners[2]}));
    EXPECT_EQ(square.ComputePath({-1, 0, 0}, {0, 0, 1}, 1), (Path{corners[0], corners[0]}));
    EXPECT_TRUE(square.ComputePath({}, {20, 0, 20}, 1).empty());

    const auto& nodes = square.graph->Nodes();
    // This breaks the tie: the way by corner 1 now costs more, so the path goes by corner 3.
    nodes[1]->GetEdgeTo(nodes[2])->weight = 2;
    EXPECT_EQ(square.ComputePath({-2, 0, 0}, {5, 0, 5}, 1), (Path{corners[0], corners[3], corners[2]}));

    NavigationGrid::SetWeight(nodes[2], Math::INFINITE);
    EXPECT_TRUE(AStar<Vector3>::GetPath(nodes[0], nodes[2]).empty());
}

TEST_F(PointPathsTest, AGridPathIsSimplifiedToItsBends)
{
    NavigationGrid grid("bend", MakeChain({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 0, 1}, {3, 0, 2}}, false));
    grid.size = Vector3(8);
    grid.sampling = 1;
    // The size and the sampling have to be set before the tree is built, and the tree before paths
    // are looked up.
    grid.ComputeOctTree();
    // The chain has six nodes, and the one at the start is left out. With smoothing, only the bend
    // at (3, 0, 0) and the end remain.
    EXPECT_EQ(grid.ComputePath({}, {3, 0, 2}, 0.5f).size(), 5u);
    EXPECT_TRUE(grid.ComputePath({0, 0, 6}, {3, 0, 2}, 0.5f).empty());

    grid.smoothPath = NavigationGridSmoothEnum::GRID_SMOOTH;
    EXPECT_EQ(grid.ComputePath({}, {3, 0, 2}, 0.5f), (Path{{3, 0, 0}, {3, 0, 2}}));
    grid.Translate({100, 0, 0});
    EXPECT_EQ(grid.ComputePath({100, 0, 0}, {103, 0, 1}, 0.5f), (Path{{103, 0, 1}}));

    const auto& nodes = grid.graph->Nodes();
    // The 1 adds a ring beyond the direct neighbours 0 and 2, which brings in node 3.
    EXPECT_EQ(NavigationGrid::GetNeighbours(nodes[1], 1), (std::vector{nodes[0], nodes[2], nodes[3]}));
}

TEST_F(PointPathsTest, AGridStopsIndexingAtANodeBeyondItsReachAndSaysWhich)
{
    NavigationGrid grid("far", MakeChain({{0, 0, 0}, {1e9f, 0, 0}, {1, 0, 0}}, false));
    grid.size = Vector3(8);
    grid.sampling = 1;
    grid.ComputeOctTree();

    // The message, the call stack, the node, and the size and origin of the grid.
    const std::vector<LogLine> lines = console.Take();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2].text, "node 1");
    // Node 2 lies exactly at this point, but indexing stopped at node 1, so only node 0 can be
    // found.
    EXPECT_EQ(grid.GetNearestNodeFrom({1, 0, 0}), grid.graph->Nodes()[0]);
}

TEST_F(PointPathsTest, TheFlatSearchMovesAlongTheAxesThroughFreeCells)
{
    // A 1 marks a blocked cell. A search may start in one, as the path from (0, 0) shows, but may
    // not enter one.
    FlatMatrix<std::uint8_t> grid(3, 3, {1, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(FlatAStar::GetPath({0, 0}, {2, 2}, grid), (std::vector<Point>{{1, 0}, {2, 0}, {2, 1}, {2, 2}}));
    EXPECT_TRUE(FlatAStar::PathExist({0, 0}, {0, 0}, grid));
    EXPECT_FALSE(FlatAStar::PathExist({1, 1}, {0, 0}, grid));

    // With these two cells blocked, (2, 2) touches (1, 1) only at a corner, and diagonal steps are
    // not taken.
    grid.Set(2, 1, 1);
    grid.Set(1, 2, 1);
    EXPECT_FALSE(FlatAStar::PathExist({1, 1}, {2, 2}, grid));
}

TEST_F(PointPathsTest, AKeyNamesAMainGraphOrASubGraphButNeverBoth)
{
    PathManager paths;
    const auto patrol = MakeChain({Math::ZERO, Math::RIGHT});
    paths.AddWaypointsGraph("patrol", patrol);
    paths.AddWaypointsGraph("detour", MakeChain({}));
    EXPECT_THROW(paths.AddWaypointsGraph("patrol", patrol), InvalidOperationError);

    // The key moves from the main graphs to the sub-graphs of "patrol". Adding a main graph under
    // it afterwards has no effect, so `patrol` keeps its name.
    paths.RegisterSubGraph("patrol", "detour", MakeChain({Math::FORWARD}));
    paths.AddWaypointsGraph("detour", patrol);
    EXPECT_EQ(paths.PathKeys(), std::vector<std::string>{"patrol"});
    EXPECT_EQ(patrol->name, "patrol");
    EXPECT_THROW(paths.RemoveSubGraph("other", "detour"), InvalidOperationError);

    paths.MergeSubGraphOf("patrol");
    EXPECT_EQ(patrol->GetNumNodes(), 3);
    // Holding the node past Dispose shows that its edges are cleared too, not just the graph's
    // list.
    const auto first = patrol->First();
    paths.Dispose();
    EXPECT_TRUE(first->Edges().empty() && patrol->Nodes().empty() && !paths.GetWaypointsGraph("patrol"));
}

TEST_F(PointPathsTest, AChainIsCutIntoRunsThatKeepOneDirection)
{
    using Runs = std::vector<WaypointCollection::Run>;
    // A run gives its first and last index, both included, and its direction; the Y directions
    // refer to z. Runs share the point where the direction turns, but not across a break or a
    // purely vertical step. A `breakAt` of -1 means no break.
    const struct
    {
        Path points;
        int breakAt;
        Runs runs;
    } cases[] = {
        {{{0, 0, 0}, {1, 0, 0}, {2, 0, 1}, {2, 0, 2}, {2, 0, 3}}, -1, {{0, 2, INCREASE_X}, {2, 4, INCREASE_Y}}},
        {{{4, 0, 0}, {3, 0, 0}, {2, 0, 0}, {1, 0, 0}}, 1, {{0, 1, DECREASE_X}, {2, 3, DECREASE_X}}},
        {{{0, 0, 0}, {1, 0, 0}, {1, 5, 0}, {2, 0, 0}, {3, 0, 0}}, -1, {{0, 1, INCREASE_X}, {2, 4, INCREASE_X}}},
        {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, -1}}, -1, {{0, 2, INCREASE_X}, {2, 3, DECREASE_Y}}},
    };
    for (const auto& [points, breakAt, runs] : cases) {
        const auto chain = MakeChain(points);
        if (breakAt >= 0) {
            chain->Nodes()[breakAt]->dataContainer.Set<bool>("breakSmoothness", true);
        }
        const WaypointCollection waypoints(*chain);
        EXPECT_EQ(waypoints.ExtractOrderedList(), runs);
        EXPECT_TRUE(std::ranges::all_of(waypoints.InterpolateCubicSpline(), Math::IsFinite));
    }
}

TEST_F(PointPathsTest, ARunIsSampledAlongItsNaturalSpline)
{
    const Path smooth = WaypointCollection(*MakeChain({{0, 7, 0}, {0.5f, 7, -1}, {0, 7, -2}})).InterpolateCubicSpline();
    ASSERT_EQ(smooth.size(), 21u);
    // Samples are 0.1 apart in z. The natural spline through x = 0, 0.5, 0 has second derivative
    // -1.5 in the middle, so halfway to it x = 0.75 * 0.5 - 1.5 * 0.125 / 6 = 0.34375. The samples
    // in between have height 0, while the last is the waypoint itself with its 7.
    EXPECT_TRUE(Math::Approximately(smooth[5], {0.34375f, 0, -0.5f}));
    EXPECT_TRUE(Math::Approximately(smooth[10], {0.5f, 0, -1}));
    EXPECT_EQ(smooth[20], Vector3(0, 7, -2));
    EXPECT_THROW(WaypointCollection(*MakeChain({})).InterpolateCubicSpline(), IndexError);
}

} // namespace
} // namespace Quillon
