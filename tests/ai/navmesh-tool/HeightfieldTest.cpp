/*
 * Exercises the early stages of the navmesh bake: solid spans are merged and sorted per cell, and
 * linked open spans are trimmed from the borders. The first tests feed hand-made spans or boxes to
 * the column classes, with no generator. The later ones build a small floor plan and either stop
 * the generator after a few steps to look at its open heightfield or bake to the end and query the
 * mesh.
 */
#include "ai/foundation/geometry/Shapes.h"
#include "ai/navmesh-tool/heightfield/SolidColumns.h"
#include "ai/navmesh-tool/heightfield/SolidHeighfield.h"
#include "ai/navmesh-tool/heightfield/SpanOrdering.h"
#include "ai/runtime/navigation/supports/NavigationMesh.h"
#include "base/math/Random.h"
#include "engine/terrain/Terrain.h"
#include "support/ai/FloorPlan.h"
#include "support/engine/EngineTest.h"

namespace Quillon {
namespace {

using Heightfield = Testing::EngineTest;

// Spans become one when the gap between them is within the given 0.1. The first two, 2 to 3 and 0
// to 1, lie 1 apart and stay separate.
TEST_F(Heightfield, ABridgingSpanMergesAllAndTheHigherTopDecidesTheSlope)
{
    SolidColumns grid(2, 1);
    grid.AddOrMerge(1, 0, {2, 3, 2, 0}, 0.1f);
    grid.AddOrMerge(1, 0, {0, 1, 0, 1}, 0.1f);
    EXPECT_EQ(std::ranges::distance(grid.At(1, 0)), 2);
    // Gaps of 0.05 lie below and above this span, so it has to join both neighbours; a merge that
    // stopped at the first one found would leave two spans in the cell.
    grid.AddOrMerge(1, 0, {1.05f, 1.95f, 1, 1}, 0.1f);
    ASSERT_EQ(std::ranges::distance(grid.At(1, 0)), 1);
    const SolidSpan& merged = *grid.At(1, 0).begin();
    EXPECT_EQ(merged.floor, 0);
    EXPECT_EQ(merged.ceil, 3);
    EXPECT_EQ(merged.normalDot, 0);
    EXPECT_TRUE(grid.At(0, 0).empty());
}

TEST_F(Heightfield, ABoxsVoxelsMergeWithEachOtherAndTheCellAsTheGapAllows)
{
    // A box of one level, and above it, after a gap of one level, a box of two: voxels half a metre high.
    struct Case
    {
        float solidSpanDelta;
        std::vector<SolidSpan> spans;
    };
    // The boxes fill heights 0 to 0.5 and 1 to 2. A delta of 0.5 closes the gap between them, 0
    // joins just the voxels that touch at 1.5, and -0.1 keeps even those apart. The third number
    // is the centre of the topmost voxel, as 1.75 for the one from 1.5 to 2.
    const Case cases[] = {
        {0.5f, {{0, 2, 1.75f}}},
        {0, {{0, 0.5f, 0.25f}, {1, 2, 1.75f}}},
        {-0.1f, {{0, 0.5f, 0.25f}, {1, 1.5f, 1.25f}, {1.5f, 2, 1.75f}}},
    };
    for (const Case& test : cases) {
        NavmeshSettings settings = {.width = 4, .depth = 4, .height = 4, .cellSize = 1, .cellheight = 0.5f};
        settings.maxDot = 0.5f;
        settings.stepHeight = 1;
        settings.solidSpanDelta = test.solidSpanDelta;
        SolidHeighfield solid(settings, Math::ZERO);
        const Transform3D boxes[] = {{{2, 0.25f, 2}, {2, 0.5f, 2}, {}, true}, {{2, 1.5f, 2}, {2, 1, 2}, {}, true}};
        solid.AddStaticFromHole(boxes);
        solid.OrderSolidSpan();

        std::vector<SolidSpan> found(solid.Matrix().At(2, 1).begin(), solid.Matrix().At(2, 1).end());
        ASSERT_EQ(found.size(), test.spans.size()) << "delta " << test.solidSpanDelta;
        for (size_t index = 0; index < found.size(); ++index) {
            EXPECT_EQ(found[index].floor, test.spans[index].floor) << "delta " << test.solidSpanDelta;
            EXPECT_EQ(found[index].ceil, test.spans[index].ceil) << "delta " << test.solidSpanDelta;
            EXPECT_EQ(found[index].yposition, test.spans[index].yposition) << "delta " << test.solidSpanDelta;
        }
        EXPECT_TRUE(solid.Matrix().At(0, 1).empty());
    }
}

TEST_F(Heightfield, OrderingSortsEachCellFromTheBottomAndKeepsTheGridGrowing)
{
    const auto floors = [](const HeightfieldColumn& column) {
        std::vector<float> found;
        for (const SolidSpan& span : column) {
            found.push_back(span.floor);
        }
        return found;
    };
    SolidColumns grid(2, 2);
    for (const float floor : {6.0f, 0.0f, 3.0f}) {
        grid.AddOrMerge(1, 1, {floor, floor + 1, floor + 1, 1}, 0.1f);
    }
    grid.AddOrMerge(0, 1, {4, 5, 5, 1}, 0.1f);
    grid.AddOrMerge(0, 1, {5.05f, 5.5f, 5.5f, 1}, 0.1f);
    grid.Replace(1, 0, {2, 3, 3, 1});
    grid.Replace(1, 0, {1, 2, 2, 1});
    grid.OrderSpans();
    EXPECT_THAT(floors(grid.At(1, 1)), testing::ElementsAre(0, 3, 6));
    EXPECT_THAT(floors(grid.At(0, 1)), testing::ElementsAre(4));
    EXPECT_THAT(floors(grid.At(1, 0)), testing::ElementsAre(1));
    EXPECT_TRUE(grid.At(0, 0).empty());

    // The slot that replacing gave up is taken again without touching another cell.
    grid.AddOrMerge(0, 0, {7, 8, 8, 1}, 0.1f);
    grid.AddOrMerge(1, 1, {9, 10, 10, 1}, 0.1f);
    EXPECT_THAT(floors(grid.At(0, 0)), testing::ElementsAre(7));
    EXPECT_THAT(floors(grid.At(1, 1)), testing::ElementsAre(0, 3, 6, 9));
    EXPECT_THAT(floors(grid.At(0, 1)), testing::ElementsAre(4));
    EXPECT_THAT(floors(grid.At(1, 0)), testing::ElementsAre(1));
}

// PlaceByBorderDistance must agree with a plain binary insertion in the order of equal distances
// too, which is neither first come first nor last come first. The search stops at the first equal
// span it hits and inserts before it: four spans of one distance end up as 2, 3, 1, 0.
TEST_F(Heightfield, SpansAreOrderedAsBinaryInsertionWouldOrderThem)
{
    // Distances of a few dozen spans each, and of thousands, whose free slots fill many words and a part of one.
    struct Case
    {
        int spans;
        int maxDistance;
    };
    for (const Case test : {Case{500, 8}, Case{5'000, 2}}) {
        Random random(3);
        LargeVector<int> distances;
        std::vector<int> expected;
        for (int index = 0; index < test.spans; ++index) {
            const int distance = random.Range(0, test.maxDistance + 1);
            distances.push_back(distance);

            int low = 0;
            for (int high = Count(expected) - 1; low <= high;) {
                const int middle = (low + high) / 2;
                const int there = distances[expected[middle]];
                low = there <= distance ? middle + (there < distance) : low;
                high = there >= distance ? middle - 1 : high;
            }
            expected.insert(expected.begin() + low, index);
        }
        // A place that no span was given stays -1 and shows up as a difference; a place out of
        // range makes at() throw.
        std::vector<int> ordered(distances.size(), -1);
        const LargeVector<int> places = PlaceByBorderDistance(distances, test.maxDistance);
        for (int index = 0; index < Count(places); ++index) {
            ordered.at(places[index]) = index;
        }
        EXPECT_THAT(ordered, testing::ElementsAreArray(expected)) << test.spans << " spans";
    }
}

TEST_F(Heightfield, ATerrainGivesItsHeightsButNotItsCliffOrWhatTheMaskHides)
{
    // A slope of 1 in 10 up to x = 20, and a cliff beyond. The mask hides z from 14 on.
    Testing::FloorPlan plan(30, 20);
    Terrain& terrain = SceneObject::Create("Hill").AddComponent<Terrain>();
    terrain.data = New<TerrainData>();
    terrain.data->size = {30, 20, 20};
    // Four samples across 30 stand at x = 0, 10, 20 and 30, and are scaled by the height 20: 0, 1,
    // 2 and 20. The last stretch thus climbs 18 over 10, too steep to walk on.
    terrain.data->SetHeights({{0, 0.05f, 0.1f, 1}, {0, 0.05f, 0.1f, 1}});
    Bitmap mask({30, 20}, Color::BLACK);
    mask.Paste(Bitmap({30, 14}, Color::GREEN), {0, 0});
    plan.generator->mask = New<Texture2D>(mask);
    plan.generator->Run({&terrain.Owner()});

    NavigationMesh mesh("Hill", plan.generator->ComputeNavMesh());
    mesh.CacheInformation();
    EXPECT_TRUE(mesh.IsPointInside({10, 1, 10}));
    EXPECT_FALSE(mesh.IsPointInside({10, 1, 16}));
    EXPECT_FALSE(mesh.IsPointInside({22, 4, 10}));
    for (const Vector3& corner : mesh.GetGraph()->First()->content->points) {
        EXPECT_NEAR(corner.y, terrain.SampleHeight(corner), 0.01f);
    }
}

TEST_F(Heightfield, EachTrimRemovesTheSpansThatLackedANeighbourBeforeIt)
{
    Testing::FloorPlan plan(30, 24);
    plan.AddObstacle({8, 8}, {3, 2}, 0);
    plan.AddObstacle({20, 14}, {4, 3}, 35);
    plan.generator->BuildNavMesh({plan.root});
    // The generator is left at its trimming step, and the test then calls Trimspans itself, one
    // ring at a time.
    for (int step = 0; step < 3; ++step) {
        plan.generator->Step();
    }
    ASSERT_EQ(plan.generator->Message(), "Trim borders.");
    OpenHeighfield& field = *plan.generator->GetOpenHeighfield();
    const auto isRemoved = [](const OpenSpan* span) { return span->isRemoved; };

    // Rings go one at a time, also where an obstacle's corner leaves one span between two others' edges.
    for (int ring = 0; ring < 6; ++ring) {
        // Both lists are filled before the trim. A trim that unlinked spans while it walked would
        // also take inner ones that had just lost a neighbour, and the second check would catch
        // it.
        std::vector<const OpenSpan*> edge;
        std::vector<const OpenSpan*> inner;
        for (const OpenSpan& span : field.Spans()) {
            (span.NumNeighbours() < 4 ? edge : inner).push_back(&span);
        }
        // all_of holds for an empty list, so without an edge the ring would prove nothing.
        ASSERT_FALSE(edge.empty()) << "ring " << ring;
        field.Trimspans();
        EXPECT_TRUE(std::ranges::all_of(edge, isRemoved)) << "ring " << ring;
        EXPECT_TRUE(std::ranges::none_of(inner, isRemoved)) << "ring " << ring;
    }
}

TEST_F(Heightfield, TheSpansAreLinkedOnceAndASecondLinkingIsRefused)
{
    // The links free where each cell's spans begin, which a second linking would read.
    Testing::FloorPlan plan(12, 10);
    plan.AddObstacle({6, 5}, {2, 2}, 0);
    plan.generator->BuildNavMesh({plan.root});
    for (int step = 0; step < 3; ++step) {
        plan.generator->Step();
    }
    OpenHeighfield& field = *plan.generator->GetOpenHeighfield();
    std::vector<int> linked;
    for (const OpenSpan& span : field.Spans()) {
        linked.push_back(span.NumNeighbours());
    }
    EXPECT_THAT([&] { field.LinkNeighboursSpans(); },
                testing::ThrowsMessage<InvalidOperationError>(testing::HasSubstr("linked already")));
    std::vector<int> after;
    for (const OpenSpan& span : field.Spans()) {
        after.push_back(span.NumNeighbours());
    }
    // The same counts as before show that the refused call changed none of them, and the last
    // check that there were full sets of links to lose.
    EXPECT_EQ(after, linked);
    EXPECT_GT(std::ranges::count(linked, 4), 0);
}

TEST_F(Heightfield, ARampLeadsOntoADeck)
{
    Testing::FloorPlan plan(30, 20);
    // The deck covers x from 20 to 28 with its top at 2. The ramp, 10.4 long and tilted by 11.3
    // degrees, climbs about 2 from the floor near x = 10 to the deck's edge near x = 20.
    plan.obstacles = {{{24, 1, 10}, {8, 2, 8}, {}, true}, {{15, 0.8f, 10}, {10.4f, 0.4f, 5}, {0, 0, 11.3f}, true}};
    NavigationMesh mesh("Deck", plan.Bake());
    mesh.CacheInformation();

    // From beside the deck, the way up goes back to the foot of the ramp.
    const std::vector<Vector3> path = mesh.ComputePath({24, 0, 2.5f}, {24, 2, 10}, 0);
    EXPECT_LT(std::ranges::min(path, {}, [](const Vector3& point) { return point.x; }).x, 14);
    EXPECT_EQ(path.back(), Vector3(24, 2, 10));
}

} // namespace
} // namespace Quillon
