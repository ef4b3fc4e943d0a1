/*
 * Loads small scenes whose components turn authored waypoints, areas and obstacles into navigation
 * data, and checks what arrives in the environment. The fixture's Load mounts the scene text with
 * a world object appended, loads it and runs frames, so the controllers have had their turn before
 * a test looks at the result. The environment is found by layer, which ties a controller to its
 * world.
 */
#include "ai/AiTypes.h"
#include "ai/navigation/waypoints/PathManager.h"
#include "ai/runtime/navigation/controllers/NavigationAreaController.h"
#include "ai/runtime/navigation/controllers/NavigationMeshController.h"
#include "ai/runtime/navigation/controllers/PathNavigationController.h"
#include "ai/runtime/navigation/controllers/WaypointController.h"
#include "ai/runtime/navigation/supports/NavigationMesh.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/types/TypeRegistry.h"
#include "engine/effects/LineRenderers.h"
#include "engine/scene/Scenes.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"

namespace Quillon {
namespace {

class NavigationControllersTest : public Testing::EngineTest
{
protected:
    /// The world comes last in the scene, so that everything else has to wait for it.
    Environment& Load(const std::string& objects, int worldLayer = 0)
    {
        // The component types must be known before the scene is loaded, as the scene text refers
        // to them by name.
        RegisterAiTypes(Global<TypeRegistry>());
        const std::string world = "/World: {layer: " + std::to_string(worldLayer) + ", EnvironmentController: {}}\n";
        _content.seesEngineContent = false;
        _content.Mount({{"Field.scene.yaml", objects + world}});
        Global<Scenes>().LoadNow("Field");
        RunFrames();
        return *EnvironmentManager::Instance().GetEnvironment(worldLayer);
    }

private:
    Testing::ScratchContent _content;
};

TEST_F(NavigationControllersTest, WaypointsBecomeNamedGraphs)
{
    Environment& world = Load(R"(
/Beat:
  WaypointGraphController: {graphKey: Beat, oriented: false, cleanChildren: true, displayOnGame: true}
  /A:
    WaypointController: {overrideSize: true, navZoneSize: 3, connexion: [{waypointController: ../B, weight: 3}, {}]}
  /B:
    position: [4, 0, 0]
    WaypointController: {startNode: true, tagName: Gate, connexion: [{waypointController: ../A, weight: 2}]}
/Nameless{1..2}:
  WaypointGraphController:
)");
    // The two graphs without a key get numbered names, counted from 0.
    EXPECT_EQ(world.pathManager->PathKeys(), (std::vector<std::string>{"Beat", "waypointGraph_0", "waypointGraph_1"}));
    // With cleanChildren set, the waypoint objects are removed once the graph is built, so what
    // follows can rely only on the graph.
    EXPECT_EQ(Global<Scenes>().FindObject("Beat")->ChildCount(), 0);

    const auto beat = world.pathManager->GetWaypointsGraph("Beat");
    // B is marked as the start, so the start node differs from the first node, which is A.
    EXPECT_EQ(beat->startNode->tag, "Gate");
    EXPECT_EQ(beat->startNode->content, Vector3(4, 0, 0));
    EXPECT_EQ(beat->First()->dataContainer.Get<float>("navZoneSize"), 3.0f);
    // Both waypoints list the link, A with weight 3 and B with 2. The graph is unoriented, so they
    // share one connection, and 2 is the weight it ends up with. A's empty second entry adds
    // nothing.
    EXPECT_EQ(beat->First()->GetEdgeTo(beat->startNode)->weight, 2.0f);

    const LineRenderer& line = *Global<Scenes>().FindComponent<LineRenderer>();
    EXPECT_EQ(line.points.back(), Vector3(4, 0, 0));
    // Clearing alone does not redraw the line; the update check is what passes the change on to
    // it.
    beat->Clear().CheckForUpdates();
    EXPECT_TRUE(line.points.empty());
}

TEST_F(NavigationControllersTest, AWaypointGraphWithoutAWorldSaysSo)
{
    // The world is on layer 3 while the waypoint graph stays on the default layer, so the graph
    // finds no environment.
    Load("/Beat: {WaypointGraphController: {}}\n", 3);
    EXPECT_EQ(console.Take("No environment available for this waypoint graph."), 1);
}

TEST_F(NavigationControllersTest, AreasBecomeAMesh)
{
    Environment& world = Load(R"(
/Floor:
  NavigationMeshController: {graphKey: floor}
  /Corner:
    NavigationAreaController:
      forceBorder: true
      points: [[0, 0, 0], [0, 0, 1], [1, 0, 1], [1, 0, 0]]
      connections: [{connectedArea: ../North, arcIdInput: 1, arcIdOutput: 3}]
  /North:
    NavigationAreaController:
      points: [[0, 0, 1], [0, 0, 5], [1, 0, 5], [1, 0, 1]]
      connections: [{connectedArea: ../Corner, arcIdInput: 3, arcIdOutput: 1}]
  /East:
    NavigationAreaController:
      points: [[1, 0, 0], [1, 0, 1], [5, 0, 1], [5, 0, 0]]
      connections: [{connectedArea: ../Corner, arcIdInput: 0, arcIdOutput: 2}]
)");
    // The route runs from North through Corner to East and bends at (1, 0, 1), the point all three
    // areas share.
    EXPECT_EQ(world.navigationManager.At("floor")->ComputePath({0.5f, 0, 4}, {4, 0, 0.5f}, 0),
              (std::vector<Vector3>{{1, 0, 1}, {4, 0, 0.5f}}));

    const auto areas = Global<Scenes>().FindComponents<NavigationAreaController>();
    const auto nodes = NavigationMeshController::ComputeNavmesh(areas)->PresentNodes();
    // The flag is stored only where it is set, so for other areas the key is absent rather than
    // false.
    EXPECT_TRUE(nodes[0]->dataContainer.Get<bool>("forceBorder"));
    EXPECT_FALSE(nodes[1]->dataContainer.ContainKey<bool>("forceBorder"));
    EXPECT_EQ(nodes[0]->Edges().size(), 2u) << "one link to each neighbour, though North lists Corner too";

    areas[0]->RemoveAllConnections();
    // Corner and North list each other, and clearing Corner's links also takes away North's link
    // back. East's link was listed by East alone, so Corner does not reach it and it stays.
    EXPECT_FALSE(areas[1]->IsConnectedTo(*areas[0]));
    EXPECT_TRUE(areas[2]->IsConnectedTo(*areas[0]));
}

TEST_F(NavigationControllersTest, AGeneratedGridAvoidsObstaclesAndBoundaries)
{
    Environment& world = Load(R"(
/Grid:
  PathNavigationController: {obstaclesRoot: /Rock, topBoundary: 2}
/Rock:
  position: [-2, 0, -2]
  AgentController: {body: {boundingSphereRadius: 1.2}}
)");
    auto& grid = *Global<Scenes>().FindComponent<PathNavigationController>();
    grid.GeneratePathGraph();
    // Generating again must replace the earlier grid; leftover nodes would show up in the count
    // below.
    grid.GeneratePathGraph();
    grid.BuildGraph();

    Graph<Vector3>& graph = *world.pathManager->navMesh;
    // The top boundary of 2 cuts ten rows to eight. The rock's radius of 1.2 takes its own node
    // and the four beside it at distance 1, but not the diagonal ones at about 1.41, hence 80 - 5
    // = 75.
    EXPECT_EQ(graph.GetNumNodes(), 10 * 8 - 5);
    // A node in the open links to all eight neighbours, diagonals included. The second position is
    // a corner formed by the grid's side and the lowered top boundary, which leaves three.
    EXPECT_EQ(graph.GetNearestNodeFrom({2, 0, 0})->Edges().size(), 8u);
    EXPECT_EQ(graph.GetNearestNodeFrom({4, 0, 2})->Edges().size(), 3u);
}

} // namespace
} // namespace Quillon
