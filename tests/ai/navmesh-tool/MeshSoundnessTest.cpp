/*
 * Bakes whole floors and judges the resulting polygon graph from outside: polygons have to be
 * convex, apart from each other and from the obstacles, and linked in pairs. The geometric helpers
 * work on the ground plane, and FindFaults gathers their verdicts as readable text. BakeToBytes
 * turns a bake into its stored form, which lets other tests compare runs byte for byte or against
 * fixed fingerprints. Floors come from seeds or fixed shapes, so a failing one can be built again.
 */
#include "ai/foundation/graph/EdgeConnections.h"
#include "ai/navmesh-tool/regions/ConvexSubRegions.h"
#include "ai/runtime/navigation/assets/NavmeshWriter.h"
#include "ai/runtime/navigation/supports/NavigationMesh.h"
#include "base/math/Random.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneAssembly.h"
#include "support/ai/FloorPlan.h"
#include "support/engine/EngineTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Quillon {
namespace {

using Testing::FloorPlan;
using Corners = std::vector<Vector3>;
using Node = GraphNode<Polygon>;

/// Whether some side of `first` has all of `second` outside it. Touching counts as apart.
bool HasSeparatingSide(const Corners& first, const Corners& second)
{
    constexpr float TOLERANCE = 0.001f;
    for (size_t side = 0; side < first.size(); ++side) {
        const Vector3 along = Math::Normalize(Math::Flatten(first[(side + 1) % first.size()] - first[side]));
        // Cross(along, offset).y uses x and z alone and is positive on the inner side of a
        // clockwise polygon. Since along has length 1, the result is the distance from the side's
        // line, which gives the tolerance its meaning.
        const auto isOutside = [&](const Vector3& point) {
            return Math::Cross(along, point - first[side]).y < TOLERANCE;
        };
        if (std::ranges::all_of(second, isOutside)) {
            return true;
        }
    }
    return false;
}

// Two convex outlines are apart exactly when a side of one of them separates them, and that side
// may belong to either, so both ways are tried. Heights play no part: polygons on a deck and on
// the floor beneath would count as overlapping.
bool Overlap(const Corners& first, const Corners& second)
{
    return !HasSeparatingSide(first, second) && !HasSeparatingSide(second, first);
}

Corners Footprint(const Transform3D& box)
{
    Corners corners = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    for (Vector3& corner : corners) {
        // Corners of plus or minus 1 are multiplied by half the size: a side of 4 reaches 2 each
        // way from the centre. A turn about the vertical keeps the clockwise order that
        // HasSeparatingSide relies on.
        corner = box.position + Math::FromEuler(box.angles) * (corner * box.size * 0.5f);
    }
    return corners;
}

// Two clockwise neighbours run along their shared side in opposite directions, so the start corner
// here must be the end corner there. The edge back has to exist and start from the side that this
// one leads to.
bool IsMirrored(const Node& node, const GraphEdge<Polygon>& edge)
{
    const auto& link = CastOrThrow<PolygonEdgeConnection>(*edge.content);
    const GraphEdge<Polygon>* back = edge.endNode->GetEdgeTo(edge.startNode);
    const Polygon& other = *edge.endNode->content;
    return back && Cast<PolygonEdgeConnection>(back->content)->inputArcId == link.outputArcId &&
           node.content->Corner(link.inputArcId) == other.Corner(link.outputArcId + 1) &&
           node.content->Corner(link.inputArcId + 1) == other.Corner(link.outputArcId);
}

std::vector<std::string> FindFaults(const Graph<Polygon>& mesh, const FloorPlan& plan)
{
    std::vector<std::string> faults;
    const std::vector<Ref<Node>> nodes = mesh.PresentNodes();
    for (size_t index = 0; index < nodes.size(); ++index) {
        const Polygon& polygon = *nodes[index]->content;
        const auto expect = [&](bool holds, const char* fault) {
            if (!holds) {
                faults.push_back(fmt::format("{} at {:.1f} {:.1f}", fault, polygon.center.x, polygon.center.z));
            }
        };
        expect(polygon.IsConvex() && polygon.PointInside(polygon.center), "not convex and clockwise");
        for (const GraphEdge<Polygon>& edge : nodes[index]->Edges()) {
            expect(IsMirrored(*nodes[index], edge), "link not mirrored");
        }
        for (const Transform3D& obstacle : plan.obstacles) {
            expect(!Overlap(polygon.points, Footprint(obstacle)), "covers an obstacle");
        }
        // Comparing with earlier polygons alone visits each pair once; Overlap gives the same
        // answer both ways round.
        for (size_t other = 0; other < index; ++other) {
            expect(!Overlap(polygon.points, nodes[other]->content->points), "overlaps");
        }
    }
    return faults;
}

FloorPlan RandomFloor(int seed)
{
    Random random(seed);
    FloorPlan plan(30, 24);
    for (int count = random.Range(1, 12); count > 0; --count) {
        const Vector2 center(random.Range(0.0f, 30.0f), random.Range(0.0f, 24.0f));
        const Vector2 size(random.Range(0.8f, 5.0f), random.Range(0.8f, 5.0f));
        // Even seeds give boxes in line with the grid and odd seeds turned ones. Boxes may overlap
        // each other or reach past the floor's edge.
        plan.AddObstacle(center, size, seed % 2 == 0 ? 0 : random.Range(0.0f, 90.0f));
    }
    return plan;
}

/// A floor with meshes that tilt and turn: a ramp up to a raised slab that is turned on the floor, and a wall.
FloorPlan MeshFloor()
{
    FloorPlan plan(30, 20);
    Mesh& mesh = SceneAssembly::AddChild(*plan.root).AddComponent<MeshFilter>().OwnMesh();
    // A ramp that climbs 2.2 over 9, at about 14 degrees, up to the height of the slab.
    mesh.AddQuad({{3, 0, 6}}, {{3, 0, 13}}, {{12, 2.2f, 14}}, {{12, 2.2f, 5}});
    const Quaternion turn = Math::FromEuler({0, 33, 0});
    const Vector3 slabCenter(19, 2.2f, 9.5f);
    const auto slab = [&](float x, float z) { return Vertex{slabCenter + turn * Vector3(x, 0, z)}; };
    mesh.AddQuad(slab(-4, -3.5f), slab(-4, 3.5f), slab(4, 3.5f), slab(4, -3.5f));
    mesh.AddQuad({{26, 0, 2}}, {{26, 3, 2}}, {{27, 3, 17}}, {{27, 0, 17}});
    return plan;
}

using MeshSoundness = Testing::EngineTest;

std::string BakeToBytes(const FloorPlan& plan)
{
    const NavigationAsset asset = NavmeshWriter::Write(NavigationMesh("Floor", plan.Bake()));
    return asset.header.ToText() + asset.payload;
}

TEST_F(MeshSoundness, RandomFloorsGiveSoundMeshesAndTheSameBytesTwice)
{
    for (int seed = 0; seed < 150; ++seed) {
        const FloorPlan plan = RandomFloor(seed);
        EXPECT_THAT(FindFaults(*plan.Bake(), plan), testing::IsEmpty()) << "seed " << seed;
        // The first plan's generator has already baked once, while the second plan is new, so
        // anything left over from a run would show here as well.
        EXPECT_EQ(BakeToBytes(plan), BakeToBytes(RandomFloor(seed))) << "seed " << seed;
    }
}

TEST_F(MeshSoundness, TheBakeKeepsItsMeshes)
{
    // Taken from the bake as it first stood: a change to how the bake stores or orders its spans must not change a
    // polygon. The floors cover the lattice, obstacles turned or not, walkable boxes stacked into a ramp and a deck,
    // and meshes that tilt and turn.
    std::vector<FloorPlan> plans = {FloorPlan::Lattice(10), RandomFloor(4), RandomFloor(7), FloorPlan(30, 20),
                                    MeshFloor()};
    plans[3].obstacles = {{{24, 1, 10}, {8, 2, 8}, {}, true}, {{15, 0.8f, 10}, {10.4f, 0.4f, 5}, {0, 0, 11.3f}, true}};
    const uint64_t expected[] = {16113434693277286489u, 10100967622989820855u, 2856346312102721043u,
                                 13877230047236026628u, 11305923355287159313u};
    for (size_t index = 0; index < plans.size(); ++index) {
        constexpr uint64_t PRIME = 1099511628211u;
        uint64_t fingerprint = 14695981039346656037u;
        for (const char byte : BakeToBytes(plans[index])) {
            // An FNV-1a hash, which relies on unsigned 64-bit wrap-around. The cast to uint8_t
            // matters: a negative char would be widened with its sign and flip the upper bits, so
            // the result would depend on the platform's char.
            fingerprint = (fingerprint ^ static_cast<uint8_t>(byte)) * PRIME;
        }
        EXPECT_EQ(fingerprint, expected[index]) << "floor " << index;
    }
}

TEST_F(MeshSoundness, ARunAgainStartsFromNothingAndGivesTheSameBytes)
{
    const FloorPlan plan = RandomFloor(5);
    const std::string first = BakeToBytes(plan);
    // Preparing a new bake must already throw away the results of the last one, before any step
    // has run; the next bake is then compared with the first.
    plan.generator->BuildNavMesh({plan.root});
    EXPECT_EQ(plan.generator->GetSolidHeightfield(), nullptr);
    EXPECT_FALSE(plan.generator->HeighfieldComputed());
    EXPECT_THAT(plan.generator->Regions().GetRegions(true), testing::IsEmpty());
    EXPECT_EQ(BakeToBytes(plan), first);
}

TEST_F(MeshSoundness, ALatticeIsOneSoundPiece)
{
    const FloorPlan plan = FloorPlan::Lattice(5);
    const Ref<Graph<Polygon>> mesh = plan.Bake();
    EXPECT_THAT(FindFaults(*mesh, plan), testing::IsEmpty());
    EXPECT_EQ(plan.generator->UnfinishedRegionCount(), 0);
    mesh->SearchSubGraph();
    EXPECT_EQ(mesh->SubGraphs().size(), 1u);
}

TEST_F(MeshSoundness, APlainFloorIsOneRectangleThroughTheCentresOfItsOuterCells)
{
    const Ref<Graph<Polygon>> mesh = FloorPlan(12, 9).Bake();
    ASSERT_EQ(mesh->GetNumNodes(), 1);
    // The 32,767 cells on 9830 in the test below mean cells 0.3 wide, so 1.05 is the centre of the
    // fourth cell: three cells are trimmed from each side. The far corner follows as 12 - 1.05 and
    // 9 - 1.05.
    EXPECT_TRUE(Math::Approximately(mesh->First()->content->min, {1.05f, 0, 1.05f}));
    EXPECT_TRUE(Math::Approximately(mesh->First()->content->max, {10.95f, 0, 7.95f}));
}

TEST_F(MeshSoundness, AFloorWhoseRowsHoldMoreSpansThanALinkReachesIsRefused)
{
    // 32,767 cells a side, as the settings allow: a span and the one a row later are as far apart as the row.
    const FloorPlan plan(9830, 3);
    EXPECT_THAT([&] { plan.Bake(); },
                testing::ThrowsMessage<InvalidOperationError>(testing::HasSubstr("too many spans to link")));
}

TEST_F(MeshSoundness, EachPolygonWithARepeatedSideIsLinkedAcrossIt)
{
    // The second region's two triangles run along the first's side the same way: its table of sides finds only the
    // later one, so the earlier is found only as the second region is linked with the first in its own turn.
    const Vector3 from(0, 0, 0);
    const Vector3 to(2, 0, 0);
    const std::vector<Corners> cornersByRegion[] = {{{from, to, {1, 0, 2}}},
                                                    {{to, from, {1, 0, -1}}, {to, from, {1, 0, -2}}}};
    RegionSet set;
    for (const std::vector<Corners>& polygons : cornersByRegion) {
        Region& region = set.Create();
        region.subRegionGraph = New<Graph<Polygon>>(false);
        for (const Corners& corners : polygons) {
            region.subRegionGraph->AddNode(New<Node>(New<Polygon>(corners)));
        }
        region.subRegionSides = GraphSides(*region.subRegionGraph);
    }
    set.regions[0]->connectedRegions = {set.regions[1]};
    set.regions[1]->connectedRegions = {set.regions[0]};
    ASSERT_TRUE(set.regions[1]->subRegionSides.RepeatsASide());

    const Ref<Graph<Polygon>> mesh = GenerateConvexNavMesh(set);
    const Ref<Node>& alone = set.regions[0]->subRegionGraph->Nodes()[0];
    for (const Ref<Node>& twin : set.regions[1]->subRegionGraph->Nodes()) {
        EXPECT_NE(alone->GetEdgeTo(twin), nullptr);
        EXPECT_NE(twin->GetEdgeTo(alone), nullptr);
    }
    // One edge for each twin: being found from both regions must not link a pair twice.
    EXPECT_EQ(alone->Edges().size(), 2u);
}

} // namespace
} // namespace Quillon
