/*
 * Checks path finding on polygon meshes in two stages: a search turns two points into a corridor,
 * a list of polygon indices, and the funnel pulls a path through the portals between them. The
 * helpers judge such a path by walking it in small steps and by comparing its length with one
 * worked out without a funnel. Small floors are drawn as strings in which a dot is a walkable
 * square and a hash is a hole. The last string is the row at z = 0, and squares are numbered from
 * there upwards, left to right, skipping holes.
 */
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
    // Braced initialisers are evaluated from left to right, so x is drawn before z. The seeded
    // tests rely on this order to repeat their points.
    return {random.Range(min, max), 0, random.Range(min, max)};
}

Path Pulled(const FlatNavmesh& mesh, const Corridor& corridor, Vector3 from, Vector3 to)
{
    // A stale path in the buffer shows whether the pull replaces it.
    Path path = {{-1, -1, -1}};
    PullThroughCorridor(mesh, corridor, from, to, path);
    return path;
}

// The path does not contain `from`, so the walk starts there and takes each leg in steps of 0.05.
// The inner loop ends on exact equality, so MoveTowards has to land on the target itself. The last
// point of the path is not tested.
bool StaysOnMesh(const FlatNavmesh& mesh, Vector3 from, const Path& path)
{
    for (const Vector3& to : path) {
        for (Vector3 point = from; point != to; point = Math::MoveTowards(point, to, 0.05f)) {
            // Rounding may put a point on a side or corner just outside, so a distance of up to
            // 0.01 from the nearest polygon is accepted. Without it, a path that touches a corner
            // could fail.
            if (!mesh.IsPointInside(point) &&
                mesh.PolygonAt(mesh.FindNearest(point)).DistanceFromEdges(point) > 0.01f) {
                return false;
            }
        }
        from = to;
    }
    return true;
}

float LengthOf(Vector3 from, const Path& path)
{
    float length = 0;
    for (const Vector3& to : path) {
        length += Math::Distance(from, to);
        from = to;
    }
    return length;
}

/// On which side of the line from `a` through `b` the point lies, as a signed distance from that line.
float SideOfLine(Vector3 a, Vector3 b, Vector3 point)
{
    const Vector3 along = b - a;
    const float length = std::hypot(along.x, along.z);
    // From (0, 0) to (4, 0) in x and z, the point (1, 2) gives (4 * 2 - 0 * 1) / 4 = 2, and (1,
    // -2) gives -2. A line of no length has no sides and gives 0.
    return length > 0 ? (along.x * (point.z - a.z) - along.z * (point.x - a.x)) / length : 0;
}

/// True when the segment from `a` to `b` meets the segment from `p` to `q`, allowing for rounding.
bool Meets(Vector3 a, Vector3 b, Vector3 p, Vector3 q)
{
    constexpr float TOLERANCE = 1e-3f;
    // Zero must lie between the two distances, give or take the tolerance: -2 and 0.5 pass, 0.5
    // and 2 do not. If one segment is a single point, its half of the test passes and the other
    // half decides.
    const auto straddles = [](float one, float other) {
        return std::min(one, other) <= TOLERANCE && std::max(one, other) >= -TOLERANCE;
    };
    return straddles(SideOfLine(a, b, p), SideOfLine(a, b, q)) && straddles(SideOfLine(p, q, a), SideOfLine(p, q, b));
}

/// The length of the shortest way from `from` to `to` through the portals of the corridor, found without a funnel:
/// the way bends only at portal corners, so a walk over the corners in the corridor's order finds it, taking a straight
/// leg wherever the leg meets every portal in between.
float TautStringLength(const FlatNavmesh& mesh, const Corridor& corridor, Vector3 from, Vector3 to)
{
    // A place where the way may bend. `portal` is its position along the corridor, -1 for the
    // start and the number of portals for the destination; `distance` is the shortest length found
    // so far.
    struct Stop
    {
        Vector3 point;
        int portal;
        float distance;
    };
    std::vector<Portal> portals;
    for (int index = 1; index < Count(corridor); ++index) {
        portals.push_back(mesh.PortalBetween(corridor[index - 1], corridor[index]));
    }
    std::vector<Stop> stops = {{from, -1, 0}};
    for (int index = 0; index < Count(portals); ++index) {
        stops.push_back({portals[index].left, index, INFINITY});
        stops.push_back({portals[index].right, index, INFINITY});
    }
    stops.push_back({to, Count(portals), INFINITY});

    // Stops are settled in corridor order, so an earlier stop's distance is final when a leg
    // starts from it. In the left turn case below, the straight leg from (0.5, 0.5) to (2.5, 2.5)
    // misses the portal at z = 1 between x = 2 and 3, so the way goes by (2, 1): 1.58 + 1.58 =
    // 3.16.
    for (int next = 1; next < Count(stops); ++next) {
        for (int earlier = 0; earlier < next; ++earlier) {
            const Stop& start = stops[earlier];
            Stop& end = stops[next];
            bool isInside = true;
            // Only portals strictly between the two stops are tested. A leg to the next portal, or
            // along the same one, has none to test and is allowed, so each stop gets a finite
            // distance.
            for (int portal = start.portal + 1; portal < end.portal && isInside; ++portal) {
                isInside = Meets(start.point, end.point, portals[portal].left, portals[portal].right);
            }
            if (isInside) {
                end.distance = std::min(end.distance, start.distance + Math::Distance(start.point, end.point));
            }
        }
    }
    return stops.back().distance;
}

TEST_F(NavigationMeshTest, PathsTurnOnlyAtTheCornersInTheirWay)
{
    // The expected paths leave out the start. A destination off the mesh is replaced: for x = 9
    // the path ends at 2.5, the middle of the last square. Where a hole cuts the way, the path is
    // still the destination alone.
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
    // Squares 0 and 1 lie at z = 0, with 2 and 3 above them, so the corridor 0, 1, 3, 2 goes round
    // the middle and its three portals all end there. The middle may therefore appear twice in a
    // path.
    const auto block = MakeSquareNavmesh({"..", ".."});
    const Vector3 from(0.5f, 0, 0.5f);
    const Vector3 middle(1, 0, 1);
    const Vector3 above(0.5f, 0, 1.5f);

    EXPECT_EQ(Pulled(block->Flat(), {0, 1, 3, 2}, from, above), (Path{middle, middle, above}));
    EXPECT_EQ(Pulled(block->Flat(), {0, 1, 3, 2}, from, middle), Path{middle});
    // The line to this destination passes x = 1 at z = 1.75, above the portal's end at z = 1, so
    // the path has to bend at the middle.
    EXPECT_EQ(Pulled(block->Flat(), {0, 1}, from, {1.5f, 0, 3}), (Path{middle, {1.5f, 0, 3}}));
    EXPECT_EQ(Pulled(block->Flat(), {0, 1, 3, 2, 0, 1, 3, 2}, from, above).back(), above);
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
        // A point in an obstacle would still get a nearest polygon, but its path would start off
        // the mesh and fail the check.
        if (!mesh.IsPointInside(from) || !mesh.IsPointInside(to)) {
            continue;
        }
        const int start = mesh.FindNearest(from);
        const int end = mesh.FindNearest(to);
        for (const Corridor& corridor :
             {areaSearch.GetPath(from, to, start, end), NavmeshWebAStar::GetPath(mesh, from, to, start, end)}) {
            // This has to end the test, because front() and back() of an empty vector are
            // undefined.
            ASSERT_FALSE(corridor.empty());
            EXPECT_TRUE(corridor.front() == start && corridor.back() == end);
            EXPECT_TRUE(StaysOnMesh(mesh, from, Pulled(mesh, corridor, from, to)))
                << Math::ToText(from) << " to " << Math::ToText(to);
        }
    }
}

TEST_F(NavigationMeshTest, APulledPathStaysOnTheMeshAndIsNoLongerThanTheTautString)
{
    // The first two pairs once turned back to earlier portals after reaching a corner, and cut through an obstacle;
    // on the squares, a destination in line with a side of the funnel was once overshot to that side's corner.
    const auto lattice = MakeLatticeNavmesh();
    NavmeshAStar latticeSearch(lattice->Flat());
    const auto check = [](const FlatNavmesh& mesh, NavmeshAStar& search, Vector3 from, Vector3 to) {
        const int end = mesh.FindNearest(to);
        const Corridor corridor = search.GetPath(from, to, mesh.FindNearest(from), end);
        // The area search can return a corridor that stops short, as on a floor cut in two by
        // holes. Such a corridor is no way to the destination, so the pair is skipped.
        if (corridor.back() != end) {
            return;
        }
        const Path path = Pulled(mesh, corridor, from, to);
        EXPECT_TRUE(StaysOnMesh(mesh, from, path)) << Math::ToText(from) << " to " << Math::ToText(to);
        // This is only an upper bound. A path made shorter by cutting through an obstacle is
        // caught by the walk above.
        EXPECT_LE(LengthOf(from, path), TautStringLength(mesh, corridor, from, to) + 0.01f)
            << Math::ToText(from) << " to " << Math::ToText(to);
    };
    check(lattice->Flat(), latticeSearch, {97.90f, 0, 58.83f}, {30.21f, 0, 23.85f});
    check(lattice->Flat(), latticeSearch, {8.16f, 0, 72.74f}, {26.92f, 0, 94.46f});

    // One generator draws both the floors and the points, so a change to the floors also changes
    // the pairs tested.
    Random random(11);
    std::vector<Ref<NavigationMesh>> meshes = {lattice};
    for (int seed = 0; seed < 6; ++seed) {
        std::vector<std::string> rows(14, std::string(14, '.'));
        for (std::string& row : rows) {
            for (char& square : row) {
                square = random.Range(0.0f, 1.0f) < 0.3f ? '#' : '.';
            }
        }
        // The views point into `rows`, which lasts only for this iteration. Squares of side 2 make
        // the 14 by 14 floor 28 wide, the size used below for picking points.
        meshes.push_back(MakeSquareNavmesh(std::vector<std::string_view>(rows.begin(), rows.end()), 2));
    }
    for (const Ref<NavigationMesh>& navmesh : meshes) {
        const FlatNavmesh& mesh = navmesh->Flat();
        NavmeshAStar search(mesh);
        const float size = navmesh == lattice ? 100 : 28;
        // Ends on a quarter-metre grid lie on the sides of the squares, in line with their corners.
        const auto pick = [&] {
            const Vector3 point = RandomPoint(random, 0, size);
            // For example, 3.9 becomes round(15.6) * 0.25 = 4, on a side of the squares of side 2,
            // while 3.1 becomes 3.
            return navmesh == lattice ? point : Vector3(std::round(point.x * 4), 0, std::round(point.z * 4)) * 0.25f;
        };
        for (int pair = 0; pair < 300; ++pair) {
            const Vector3 from = pick();
            const Vector3 to = pick();
            if (mesh.IsPointInside(from) && mesh.IsPointInside(to)) {
                check(mesh, search, from, to);
            }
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
    // The multiplication after each XOR makes the result depend on the order of the values too.
    // The product wraps, which is well defined for unsigned integers.
    const auto fold = [&](uint32_t value) { fingerprint = (fingerprint ^ value) * PRIME; };

    NavmeshAStar areaSearch(mesh);
    // Draws until a point lies on the mesh, so the range must contain such a point. With size 16
    // and step 0.25 it draws from 0 to 64, and 37.6 becomes 37 * 0.25 = 9.25. A step of 0 leaves
    // points unrounded.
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
        for (const Vector3& corner : Pulled(mesh, corridor, from, to)) {
            for (const float coordinate : {corner.x, corner.z}) {
                // Folding the exact bits makes even a difference in the last bit of a coordinate
                // count.
                fold(std::bit_cast<uint32_t>(coordinate));
            }
        }
    }
    return fingerprint;
}

TEST_F(NavigationMeshTest, TheAreaSearchKeepsItsWays)
{
    // The corridors were taken from the search as it first stood, the paths from the funnel once it no longer turned
    // back or overshot. On the rooms, ends on a quarter-metre grid make many corridors cost the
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
    // The generator runs on through the three calls, so the expected values depend on their order
    // and on how many points each call draws.
    Random random(7);
    EXPECT_EQ(FingerprintOfWays(lattice->Flat(), random, 100, 0), 11989655187344085427u);
    EXPECT_EQ(FingerprintOfWays(rooms->Flat(), random, 16, 0.25f), 18254661603405898592u);
    EXPECT_EQ(FingerprintOfWays(halves->Flat(), random, 14, 0.25f), 8032535384068831739u);
}

TEST_F(NavigationMeshTest, TheIndexFindsThePolygonThatAScanOfTheGraphFinds)
{
    const auto lattice = MakeLatticeNavmesh();
    Graph<Polygon>& graph = *lattice->GetGraph();
    // With a node gone, the index has to answer in the slots of the changed graph. The points
    // reach 20 beyond the lattice and up to 7 above or below it, so places off the mesh are
    // compared too.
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
    // Polygon 1 lies on the straight way along the lower row. Its dear edges make the way round
    // the top cheaper, which shows as the corner (1, 0, 2) in the path.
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
    // Polygon 2 lies behind the hole. The web search then returns an empty corridor, where the
    // area search returns one that ends elsewhere.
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
        // Comparing each entry with all those before it covers every pair in the corridor.
        EXPECT_FALSE(Contains(std::span(corridor).first(index), corridor[index]));
    }
}

TEST_F(NavigationMeshTest, TheNeighbourhoodOfTheLastPolygonComesFirst)
{
    const auto row = MakeSquareNavmesh({"...."});
    // The point is on the side shared by polygons 0 and 1, so the answer shows which was found
    // first. Starting from 3, a last argument of 5 finds 1, the nearer of the two; with 1 the
    // answer is 0.
    const Vector3 onTheFirstSide(1, 0, 0.5f);
    EXPECT_EQ(NavmeshUtils::ExploreNeighborhood(row->Flat(), 3, onTheFirstSide, 5), 1);
    EXPECT_EQ(NavmeshUtils::ExploreNeighborhood(row->Flat(), 3, onTheFirstSide, 1), 0);
    EXPECT_EQ(NavmeshUtils::ExploreNeighborhood(row->Flat(), 0, {9, 0, 0}, 5), 3);
}

TEST_F(NavigationMeshTest, AProbeRunsThroughPortalsUntilItMeetsAWall)
{
    const auto row = MakeSquareNavmesh({"...."});
    const Vector3 from(0.5f, 0, 0.5f);
    // The height in the direction does not count and its length does not scale the result: from x
    // = 0.5 to the end of the row at x = 4 is 3.5. In the last case the wall lies beyond the limit
    // of 2, so the limit is returned.
    EXPECT_FLOAT_EQ(NavmeshUtils::DistanceFromWall(row->Flat(), 0, from, {1, 3, 0}, 10), 3.5f);
    EXPECT_FLOAT_EQ(NavmeshUtils::DistanceFromWall(row->Flat(), 0, from, Math::BACK, 10), 0.5f);
    EXPECT_EQ(NavmeshUtils::DistanceFromWall(row->Flat(), 0, from, Math::RIGHT, 2), 2);
}

TEST_F(NavigationMeshTest, AMovedMeshAnswersInItsNewPlace)
{
    const auto mesh = MakeSquareNavmesh({".."});
    // Caching before the move matters, as answers still based on the old place would fail the
    // checks below.
    mesh->AddAccessPoint({}, AccessEnum::TWO_WAY).CacheInformation();
    mesh->Translate({50, 20, 0});
    EXPECT_FALSE(mesh->IsPointInside({0.5f, 0, 0.5f}));
    EXPECT_TRUE(mesh->IsPointInside({51.5f, 20, 0.5f}));
    EXPECT_EQ(mesh->accessPoints[0].position, Vector3(50, 20, 0));
}

} // namespace
} // namespace Quillon
