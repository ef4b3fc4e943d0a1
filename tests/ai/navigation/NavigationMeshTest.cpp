#include "ai/navigation/mesh/Funnel.h"
#include "ai/navigation/mesh/NavmeshAStar.h"
#include "ai/navigation/mesh/NavmeshUtils.h"
#include "ai/navigation/mesh/NavmeshWebAStar.h"
#include "ai/runtime/agents/Agent.h"
#include "base/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "support/ai/SampleNavmeshes.h"
#include "support/engine/EngineTest.h"

#include <bit>
#include <cmath>

namespace Quillon {
namespace {

using Testing::MakeLatticeNavmesh;
using Testing::MakeSquareNavmesh;
using NavigationMeshTest = Testing::EngineTest;
using Path = std::vector<Vector3>;

Vector3 RandomPoint(Random& random, float min, float max)
{
    return {random.Range(min, max), 0, random.Range(min, max)};
}

bool StaysOnMesh(const FlatNavmesh& mesh, Vector3 from, const Path& path)
{
    for (const Vector3& to : path) {
        for (Vector3 point = from; point != to; point = Math::MoveTowards(point, to, 0.5f)) {
            if (!mesh.IsPointInside(point) &&
                mesh.PolygonAt(mesh.FindNearest(point)).DistanceFromEdges(point) > 0.01f) {
                return false;
            }
        }
        from = to;
    }
    return true;
}

TEST_F(NavigationMeshTest, PathsTurnOnlyAtTheCornersInTheirWay)
{
    const struct
    {
        const char* name;
        std::vector<std::string_view> floor;
        Vector3 destination;
        Path path;
    } cases[] = {
        {"one polygon", {"."}, {0.9f, 0, 0.9f}, {{0.9f, 0, 0.9f}}},
        {"straight", {"....."}, {4.5f, 0, 0.9f}, {{4.5f, 0, 0.9f}}},
        {"left turn", {"##.", "##.", "..."}, {2.5f, 0, 2.5f}, {{2, 0, 1}, {2.5f, 0, 2.5f}}},
        {"right turn", {"...", ".##", ".##"}, {2.5f, 0, 2.5f}, {{1, 0, 2}, {2.5f, 0, 2.5f}}},
        {"off the mesh", {"..."}, {9, 0, 0.5f}, {{2.5f, 0, 0.5f}}},
        {"cut off", {"..#."}, {3.5f, 0, 0.5f}, {{3.5f, 0, 0.5f}}},
        {"start without edges", {".#.."}, {3.5f, 0, 0.5f}, {{3.5f, 0, 0.5f}}},
        {"no polygons", {"#"}, {0.5f, 0, 0.5f}, {}},
    };
    for (const auto& [name, floor, destination, path] : cases) {
        EXPECT_EQ(MakeSquareNavmesh(floor)->ComputePath({0.5f, 0, 0.5f}, destination, 1), path) << name;
    }
}

TEST_F(NavigationMeshTest, TheFunnelHandlesShortAndFoldedCorridors)
{
    const auto block = MakeSquareNavmesh({"..", ".."});
    const Vector3 from(0.5f, 0, 0.5f);
    const Vector3 middle(1, 0, 1);
    const Vector3 above(0.5f, 0, 1.5f);

    EXPECT_EQ(PullThroughCorridor(block->Flat(), {0, 1, 3, 2}, from, above), (Path{middle, middle, above}));
    EXPECT_EQ(PullThroughCorridor(block->Flat(), {0, 1, 3, 2}, from, middle), Path{middle});
    EXPECT_EQ(PullThroughCorridor(block->Flat(), {0, 1}, from, {1.5f, 0, 3}), (Path{middle, {1.5f, 0, 3}}));
    EXPECT_EQ(PullThroughCorridor(block->Flat(), {0, 1, 3, 2, 0, 1, 3, 2}, from, above).back(), above);
}

TEST_F(NavigationMeshTest, BothSearchesLeadRoundTheObstacles)
{
    const auto lattice = MakeLatticeNavmesh();
    const FlatNavmesh& mesh = lattice->Flat();
    NavmeshAStar areaSearch(mesh);
    Random random(5);
    for (int trial = 0; trial < 300; ++trial) {
        const Vector3 from = RandomPoint(random, 0, 100);
        const Vector3 to = RandomPoint(random, 0, 100);
        if (!mesh.IsPointInside(from) || !mesh.IsPointInside(to)) {
            continue;
        }
        const int start = mesh.FindNearest(from);
        const int end = mesh.FindNearest(to);
        for (const Corridor& corridor :
             {areaSearch.GetPath(from, to, start, end), NavmeshWebAStar::GetPath(mesh, from, to, start, end)}) {
            ASSERT_FALSE(corridor.empty());
            EXPECT_TRUE(corridor.front() == start && corridor.back() == end);
            EXPECT_TRUE(StaysOnMesh(mesh, from, PullThroughCorridor(mesh, corridor, from, to)))
                << Math::ToText(from) << " to " << Math::ToText(to);
        }
    }
}

/// Folds the corridors of the area search and the paths pulled through them, between many pairs of points of the
/// mesh, into one number.
uint64_t FingerprintOfWays(const FlatNavmesh& mesh, Random& random, float size, float step)
{
    constexpr int NUM_PAIRS = 4000;
    constexpr uint64_t PRIME = 1099511628211u;
    uint64_t fingerprint = 14695981039346656037u;
    const auto fold = [&](uint32_t value) { fingerprint = (fingerprint ^ value) * PRIME; };

    NavmeshAStar areaSearch(mesh);
    const auto pick = [&] {
        while (true) {
            Vector3 point = RandomPoint(random, 0, step > 0 ? size / step : size);
            if (step > 0) {
                point = Vector3(std::floor(point.x), 0, std::floor(point.z)) * step;
            }
            if (mesh.IsPointInside(point)) {
                return point;
            }
        }
    };
    for (int pair = 0; pair < NUM_PAIRS; ++pair) {
        const Vector3 from = pick();
        const Vector3 to = pick();
        const Corridor corridor = areaSearch.GetPath(from, to, mesh.FindNearest(from), mesh.FindNearest(to));
        for (const int polygon : corridor) {
            fold(polygon);
        }
        for (const Vector3& corner : PullThroughCorridor(mesh, corridor, from, to)) {
            for (const float coordinate : {corner.x, corner.z}) {
                fold(std::bit_cast<uint32_t>(coordinate));
            }
        }
    }
    return fingerprint;
}

TEST_F(NavigationMeshTest, TheAreaSearchKeepsItsWays)
{
    // Taken from the search as it first stood. On the rooms, ends on a quarter-metre grid make many corridors cost the
    // same, and the oldest of them must win.
    const auto lattice = MakeLatticeNavmesh();
    const auto rooms = MakeSquareNavmesh({
        "................",
        ".####.####.####.",
        ".#..........#...",
        ".#.###..###.#.#.",
        "...#......#...#.",
        ".#.#.####.#.#.#.",
        ".#...#..#...#...",
        "..#..#..#..#..#.",
        ".#...#..#...#...",
        ".#.#.####.#.#.#.",
        "...#......#...#.",
        ".#.###..###.#.#.",
        ".#..........#...",
        ".####.####.####.",
        "................",
    });
    // Here half the pairs lie on either side of a wall: the search runs out of records, and its corridor ends where
    // the last record taken led.
    const auto halves = MakeSquareNavmesh({
        "......#.......",
        ".##...#..##.#.",
        ".#..#.#.#...#.",
        "...##.#.#.#...",
        ".#....#...#.#.",
        "......#.......",
    });
    Random random(7);
    EXPECT_EQ(FingerprintOfWays(lattice->Flat(), random, 100, 0), 1625040932701202587u);
    EXPECT_EQ(FingerprintOfWays(rooms->Flat(), random, 16, 0.25f), 2307486204880617688u);
    EXPECT_EQ(FingerprintOfWays(halves->Flat(), random, 14, 0.25f), 8033029474501801291u);
}

TEST_F(NavigationMeshTest, TheIndexFindsThePolygonThatAScanOfTheGraphFinds)
{
    const auto lattice = MakeLatticeNavmesh();
    Graph<Polygon>& graph = *lattice->GetGraph();
    graph.RemoveNode(graph.Nodes()[30]);
    Random random(6);
    for (int trial = 0; trial < 300; ++trial) {
        const Vector3 point = RandomPoint(random, -20, 120) + Math::UP * random.Range(-7.0f, 7.0f);
        ASSERT_EQ(lattice->Flat().FindNearest(point), graph.SlotOf(graph.GetNearestNodeFrom(point)->id));
    }
}

TEST_F(NavigationMeshTest, OnlyAnAgentsWebSearchHeedsTheWeights)
{
    const auto ring = MakeSquareNavmesh({"...", ".#.", "..."});
    for (GraphEdge<Polygon>& edge : ring->GetGraph()->Nodes()[1]->Edges()) {
        edge.weight = 50;
    }
    const auto agent = New<Agent>();
    agent->actor = New<Actor>(SceneObject::Create("walker"));
    agent->actor->position = {0.5f, 0, 0.5f};
    const Vector3 destination(2.5f, 0, 0.5f);
    EXPECT_EQ(ring->ComputePath(*agent, destination, 1, 50), Path{destination});

    ring->pathMethod = NavigationMesh::NavigationMeshPathMethod::WEB;
    EXPECT_TRUE(Contains(ring->ComputePath(*agent, destination, 1, 50), Vector3(1, 0, 2)));
    EXPECT_EQ(ring->ComputePath(agent->actor->position, destination, 1), Path{destination});
    EXPECT_TRUE(NavmeshWebAStar::GetPath(MakeSquareNavmesh({"..#."})->Flat(), {}, {}, 0, 2).empty());
}

TEST_F(NavigationMeshTest, AWebCorridorListsAPolygonOnceThoughItsChainComesBackIntoIt)
{
    // Round these pillars the best chain of corners leaves a polygon, and enters it again three polygons later.
    const auto floor = MakeSquareNavmesh({"....#....", ".#..#....", "......#.."});
    const FlatNavmesh& mesh = floor->Flat();
    const Vector3 from(8.25f, 0, 2.75f);
    const Vector3 to(1.25f, 0, 2.75f);
    const int start = mesh.FindNearest(from);
    const int end = mesh.FindNearest(to);

    const Corridor corridor = NavmeshWebAStar::GetPath(mesh, from, to, start, end);
    ASSERT_TRUE(!corridor.empty() && corridor.front() == start && corridor.back() == end);
    for (int index = 1; index < Count(corridor); ++index) {
        EXPECT_NO_THROW(mesh.PortalBetween(corridor[index - 1], corridor[index]));
        EXPECT_FALSE(Contains(std::span(corridor).first(index), corridor[index]));
    }
}

TEST_F(NavigationMeshTest, TheNeighbourhoodOfTheLastPolygonComesFirst)
{
    const auto row = MakeSquareNavmesh({"...."});
    const Vector3 onTheFirstSide(1, 0, 0.5f);
    EXPECT_EQ(NavmeshUtils::ExploreNeighborhood(row->Flat(), 3, onTheFirstSide, 5), 1);
    EXPECT_EQ(NavmeshUtils::ExploreNeighborhood(row->Flat(), 3, onTheFirstSide, 1), 0);
    EXPECT_EQ(NavmeshUtils::ExploreNeighborhood(row->Flat(), 0, {9, 0, 0}, 5), 3);
}

TEST_F(NavigationMeshTest, AProbeRunsThroughPortalsUntilItMeetsAWall)
{
    const auto row = MakeSquareNavmesh({"...."});
    const Vector3 from(0.5f, 0, 0.5f);
    EXPECT_FLOAT_EQ(NavmeshUtils::DistanceFromWall(row->Flat(), 0, from, {1, 3, 0}, 10), 3.5f);
    EXPECT_FLOAT_EQ(NavmeshUtils::DistanceFromWall(row->Flat(), 0, from, Math::BACK, 10), 0.5f);
    EXPECT_EQ(NavmeshUtils::DistanceFromWall(row->Flat(), 0, from, Math::RIGHT, 2), 2);
}

TEST_F(NavigationMeshTest, AMovedMeshAnswersInItsNewPlace)
{
    const auto mesh = MakeSquareNavmesh({".."});
    mesh->AddAccessPoint({}, AccessEnum::TWO_WAY).CacheInformation();
    mesh->Translate({50, 20, 0});
    EXPECT_FALSE(mesh->IsPointInside({0.5f, 0, 0.5f}));
    EXPECT_TRUE(mesh->IsPointInside({51.5f, 20, 0.5f}));
    EXPECT_EQ(mesh->accessPoints[0].position, Vector3(50, 20, 0));
}

} // namespace
} // namespace Quillon
