/*
 * Writes navigation supports to a header and payload, reads them back, and checks that paths,
 * ground layers and lines of sight still answer as before. BendMesh and BendGrid describe the same
 * L-shaped route from START to GOAL, once as squares and once as points, so the tests can reuse
 * the two positions. Read sends the header through its text form, as a stored file would. Later
 * tests damage these same samples to check refusal, or hang them on a scene object for the
 * engine's own support.
 */
#include "ai/foundation/graph/EdgeConnections.h"
#include "ai/navigation/assets/AssetPair.h"
#include "ai/navigation/assets/GroundParsers.h"
#include "ai/navigation/ground/LogicLayer.h"
#include "ai/navigation/ground/Occluder.h"
#include "ai/navigation/mesh/NavmeshWebAStar.h"
#include "ai/runtime/navigation/assets/BakedNavMeshSurface.h"
#include "ai/runtime/navigation/assets/NavmeshParser.h"
#include "ai/runtime/navigation/assets/NavmeshWriter.h"
#include "ai/runtime/navigation/supports/EngineNavigationMesh.h"
#include "ai/runtime/navigation/supports/NavigationGrid.h"
#include "base/math/Random.h"
#include "support/ai/SampleNavmeshes.h"
#include "support/engine/EngineTest.h"

namespace Quillon {
namespace {

using NavigationAssetsTest = Testing::EngineTest;
using Path = std::vector<Vector3>;

// Two by two cells over a size of 8, so a cell is 4 wide. Colours are one flat run of four numbers
// per effect, and custom data is given for the first effect only.
constexpr std::string_view LAYER_HEADER = R"({"width": 2, "height": 2, "origin": [10, 0, 0], "floor": -1, "ceil": 1,
    "channel": 2, "size": 8, "effectNames": ["mud", "ice"], "effectIds": [300, 2],
    "effectColors": [1, 0, 0, 1, 0, 0, 1, 1], "customData": ["{\"drag\": 3}"]})";
constexpr std::string_view OCCLUDER_HEADER =
    R"({"worldSize": 8, "origin": [0, 0, 0], "resolution": 4, "lineOfSight": 2, "top": 9, "depth": 9, "stepSize": 1})";

const Vector3 START(0.5f, 0, 0.5f);
const Vector3 GOAL(2.5f, 0, 2.5f);

NavigationAsset BendMesh()
{
    // The last row lies at z = 0, which leaves five open squares: three along x, then two going
    // up. The inner corner of the bend is at (2, 0, 1).
    const auto mesh = Testing::MakeSquareNavmesh({"##.", "##.", "..."});
    mesh->pathMethod = NavigationMesh::NavigationMeshPathMethod::WEB;
    mesh->AddAccessPoint({1, 2, 3}, AccessEnum::ONLY_EXIT);
    return NavmeshWriter::Write(*mesh);
}

Ref<Graph<Vector3>> BendPoints()
{
    // Unoriented, so each of the two bindings below can be walked both ways. The middle point is
    // the bend itself.
    const auto graph = New<Graph<Vector3>>(false);
    for (const Vector3& point : {START, Vector3(2.5f, 0, 0.5f), GOAL}) {
        graph->AddNode(New<GraphNode<Vector3>>(point));
    }
    graph->BindNodes(graph->Nodes()[0], graph->Nodes()[1], 1, New<GridEdgeConnection>(Direction::RIGHT));
    graph->BindNodes(graph->Nodes()[1], graph->Nodes()[2], 1, New<GridEdgeConnection>(Direction::UP));
    return graph;
}

NavigationAsset BendGrid()
{
    NavigationGrid grid("grid", BendPoints());
    grid.size = Vector3(8);
    grid.sampling = 2;
    return NavmeshWriter::Write(grid);
}

/// Level ground with a wall along the third column and a gentle rise along the first.
std::string WallHeights()
{
    PayloadWriter payload;
    for (int cell = 0; cell < 16; ++cell) {
        // Cells run row by row, four to a row. The first column holds cells 0, 4, 8 and 12, giving
        // heights 0, 0.5, 1 and 1.5; the third column is 3 high throughout.
        payload.Write(cell % 4 == 2 ? 3.0f : cell % 4 == 0 ? cell / 8.0f : 0.0f);
    }
    return payload.Bytes();
}

Ref<AbstractNavigationSupport> Read(const NavigationAsset& asset)
{
    // Goes through text so that the header's JSON output is tested together with its parsing.
    return NavmeshParser::Parse(JSON::CreateFromText(asset.header.ToText()), asset.payload);
}

TEST_F(NavigationAssetsTest, EachKindOfSupportReadsBack)
{
    const NavigationAsset asset = BendMesh();
    // Five squares, each with 40 bytes of its own and 36 for each of its four sides: 5 * 184 =
    // 920.
    EXPECT_EQ(asset.payload.size(), 5u * (40 + 4 * 36));
    const Ref<NavigationMesh> mesh = Cast<NavigationMesh>(Read(asset));
    // The path leaves out the start and turns at the wall's corner rather than at a square's
    // centre. The point-based supports below have to pass through their middle node instead.
    EXPECT_EQ(mesh->ComputePath(START, GOAL, 1), (Path{{2, 0, 1}, GOAL}));
    EXPECT_EQ(mesh->accessPoints.at(0).type, AccessEnum::ONLY_EXIT);
    // Writing what was just read must give back the same header and bytes, so no field may be lost
    // or changed on the way.
    EXPECT_EQ(NavmeshWriter::Write(*mesh).header, asset.header);
    EXPECT_EQ(NavmeshWriter::Write(*mesh).payload, asset.payload);

    for (const NavigationAsset& points : {BendGrid(), NavmeshWriter::Write(NavigationGraph("graph", BendPoints()))}) {
        EXPECT_EQ(Read(points)->ComputePath(START, GOAL, 1), (Path{{2.5f, 0, 0.5f}, GOAL}));
    }
}

TEST_F(NavigationAssetsTest, AMeshIsReadFromOneDocument)
{
    // Two triangles halve a 3 by 3 square along its diagonal. One edge is listed, from 0 to 1, yet
    // its weight of 4 is also found from 1 to 0.
    const auto mesh = NavmeshParser::Parse(R"({"name": "halves", "nodes": [
        {"center": [1, 0, 2], "min": [0, 0, 0], "max": [3, 0, 3], "points": [0,0,0, 0,0,3, 3,0,3],
         "normals": [-1,0,0, 0,0,1, 0.7,0,-0.7], "units": [0,0,1, 1,0,0, -0.7,0,-0.7]},
        {"center": [2, 0, 1], "min": [0, 0, 0], "max": [3, 0, 3], "points": [0,0,0, 3,0,3, 3,0,0],
         "normals": [-0.7,0,0.7, 1,0,0, 0,0,-1], "units": [0.7,0,0.7, 0,0,-1, -1,0,0]}],
        "edges": [{"from": 0, "to": 1, "data": [2, 0], "weight": 4}]})");
    // The goal's x of 9 is outside the mesh, which ends at 3, so the path stops at the second
    // triangle's centre instead.
    EXPECT_EQ(mesh->ComputePath({0.5f, 0, 2}, {9, 0, 1}, 1), (Path{{2, 0, 1}}));
    EXPECT_EQ(mesh->Flat().PortalBetween(1, 0).weight, 4);
}

TEST_F(NavigationAssetsTest, FaultyHeadersAndCutPayloadsAreRefused)
{
    // The faults are a mode that is refused, a node count far beyond the payload, an edge cut off
    // after two of its four numbers, edges to square 9 where there are five, and an arc 4 on a
    // square whose arcs run from 0 to 3.
    const std::pair<const char*, Json> faults[] = {
        {"mode", 3},
        {"numNodes", 2000000000},
        {"edgeData", Json::Array{0, 1}},
        {"edgeData", Json::Array(16, 9)},
        {"edgeData", Json::Parse("[0,1,4,0, 1,2,2,0, 2,3,1,3, 3,4,1,3]")},
    };
    for (const auto& [key, value] : faults) {
        NavigationAsset asset = BendMesh();
        asset.header.Set(key, value);
        EXPECT_THROW(Read(asset), Error) << key << " " << value.ToText();
    }
    for (NavigationAsset asset : {BendMesh(), BendGrid()}) {
        // One byte short must be enough for a refusal. The occluder below gets 5 bytes where 16
        // heights of four bytes need 64.
        asset.payload.pop_back();
        EXPECT_THROW(Read(asset), FormatError);
    }
    EXPECT_THROW(OccluderParser::Parse(JSON::CreateFromText(OCCLUDER_HEADER), "12345"), FormatError);
}

TEST_F(NavigationAssetsTest, ALogicLayerNamesTheGroundUnderAPosition)
{
    const auto layer = LogicLayerParser::Parse(JSON::CreateFromText(LAYER_HEADER), "\x01\x2C\x02\x02");
    layer->ComputeLayerEffect();

    // The position is 5 along x and 3 along z from the origin, which is column 1, row 0 with cells
    // 4 wide.
    const auto mud = layer->GetLayerEffect(layer->GetLayerEffectId({15, 0, 3}));
    EXPECT_EQ(mud->effectName, "mud");
    EXPECT_EQ(mud->dataContainer.ToInt("drag"), 3);
    EXPECT_EQ(layer->GetLayerEffect(2)->rawData, "{}");
    EXPECT_EQ(layer->GetLayerEffect(2)->effectColor, Color::BLUE);
    // With z = 9 the point lies beyond the layer's size of 8, so no effect applies.
    EXPECT_EQ(layer->GetLayerEffectId({11, 0, 9}), LayerEffect::NONE);
    EXPECT_FALSE(layer->GetLayerEffectName(1));
    // The near edge and the ceiling at 1 belong to the layer, but the far edge at 10 + 8 = 18 does
    // not, nor does a height of 2.
    EXPECT_TRUE(layer->Contains({10, 1, 0}));
    EXPECT_FALSE(layer->Contains({18, 0, 0}) || layer->Contains({11, 2, 1}));
}

TEST_F(NavigationAssetsTest, AnOccludersWallsBlockSightAndItsSlopesDoNot)
{
    Occluder occluder = OccluderParser::Parse(JSON::CreateFromText(OCCLUDER_HEADER), WallHeights());
    // The three ways of walking the line must agree, so one set of expectations serves them all.
    for (const LineOfSight method : {LineOfSight::BRESENHAM, LineOfSight::DDA, LineOfSight::LINE_EQUATION}) {
        SCOPED_TRACE(static_cast<int>(method));
        occluder.method = method;
        float jump = 0;
        // Cells are 2 wide here, so this line climbs the first column in steps of 0.5, below the
        // step size of 1. The next line ends in the wall's own cell and is not blocked.
        EXPECT_TRUE(occluder.TestLineOfSight(0, 0, 0, 6, jump, false));
        EXPECT_TRUE(occluder.TestLineOfSight(0, 0, 4, 0, jump, false));
        // The wall column covers x from 4 to 6, so this line crosses it, and so does its reverse.
        // The jump reported is the wall's height over the ground, 3.
        EXPECT_FALSE(occluder.TestLineOfSight(0, 0, 6, 2, jump, true));
        EXPECT_FALSE(occluder.TestLineOfSight(6, 2, 0, 0, jump, true));
        EXPECT_EQ(jump, 3);
        // The end lies outside the 8 wide world. The line counts as clear, and the jump is set
        // back to 0 rather than keeping the earlier 3.
        EXPECT_TRUE(occluder.TestLineOfSight(0, 0, 9, 0, jump, true));
        EXPECT_EQ(jump, 0);
    }
}

TEST_F(NavigationAssetsTest, MutatedFilesAreRefusedOrCanBeQueried)
{
    using Use = void (*)(const JSON&, std::string_view);
    const Use findPaths = [](const JSON& header, std::string_view payload) {
        const auto support = NavmeshParser::Parse(header, payload);
        support->ComputePath(START, GOAL, 1);
        // The last slot is used as the goal, which would be index -1 in an empty mesh.
        if (auto* mesh = Cast<NavigationMesh>(support); mesh && mesh->Flat().NumSlots() > 0) {
            NavmeshWebAStar::GetPath(mesh->Flat(), START, GOAL, 0, mesh->Flat().NumSlots() - 1);
        }
    };
    const Use readGround = [](const JSON& header, std::string_view payload) {
        LogicLayerParser::Parse(header, payload)->GetLayerEffectId(GOAL);
    };
    const Use look = [](const JSON& header, std::string_view payload) {
        float jump = 0;
        OccluderParser::Parse(header, payload).TestLineOfSight(-1, 0, 6, 2, jump, true);
    };
    const struct
    {
        std::string header;
        std::string payload;
        Use use;
    } samples[] = {
        {BendMesh().header.ToText(), BendMesh().payload, findPaths},
        {BendGrid().header.ToText(), BendGrid().payload, findPaths},
        {std::string(LAYER_HEADER), "abcd", readGround},
        {std::string(OCCLUDER_HEADER), WallHeights(), look},
    };

    constexpr int TRIALS = 1000;
    constexpr std::string_view NUMERALS = "-0123456789e.,";
    // The fixed seed makes a failing trial repeatable.
    Random random(11);
    for (const auto& sample : samples) {
        int refused = 0;
        for (int trial = 0; trial < TRIALS; ++trial) {
            // Copies the sample, so damage from one trial does not carry over into the next.
            auto [header, payload, use] = sample;
            // Even trials put a run of one numeral character into the header, which mostly alters
            // numbers or breaks the syntax. Odd trials touch the payload alone, or nothing when no
            // flips are drawn.
            if (trial % 2 == 0) {
                header.insert(random.Range(0, Count(header)), random.Range(1, 9),
                              NUMERALS[random.Range(0, Count(NUMERALS))]);
            }
            for (int flips = random.Range(0, 6); flips > 0; --flips) {
                payload[random.Range(0, Count(payload))] = static_cast<char>(random.NextBits());
            }
            try {
                use(JSON::CreateFromText(header), payload);
            } catch (const Error&) {
                ++refused;
            }
        }
        // Both outcomes must occur. If all were refused, the queries would not have been tried; if
        // none were, the damage would have tested nothing.
        EXPECT_TRUE(refused > 0 && refused < TRIALS);
    }
}

TEST_F(NavigationAssetsTest, TheEngineSupportFindsNothingUnlessASceneHasAMesh)
{
    EngineNavigationMesh support("EngineNav");
    EXPECT_FALSE(NavMesh::SamplePosition({}, 1000));
    EXPECT_TRUE(support.ComputePath(START, GOAL, 1).empty());

    // The support holds no mesh itself: enabling a surface in the scene is enough for it to start
    // answering.
    auto& surface = SceneObject::Create("ground").AddComponent<BakedNavMeshSurface>();
    surface.header = New<TextAsset>(BendMesh().header.ToText());
    surface.data = New<TextAsset>(BendMesh().payload);
    // The start is off the mesh and is moved to its nearest point (0, 0, 0.5). That point is
    // listed first, as the walker has to get there before turning the corner.
    EXPECT_EQ(support.ComputePath({-4, 3, 0.5f}, GOAL, 1), (Path{{0, 0, 0.5f}, {2, 0, 1}, GOAL}));
    EXPECT_TRUE(support.IsPointInside(START));
    EXPECT_FALSE(support.IsPointInside(START + Math::UP));

    // A disabled surface takes its mesh out of the queries again.
    surface.SetEnabled(false);
    EXPECT_FALSE(support.IsPointInside(START));
}

} // namespace
} // namespace Quillon
