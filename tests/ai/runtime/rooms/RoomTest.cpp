/*
 * Checks how rooms are joined into graphs, how lookups fall back from a room to its world, and how
 * a scene controller turns text assets into a room. Rooms are cubes laid side by side along x, and
 * their supports carry access points that act as doors. The manager links doors when a room is
 * added, so the distance setting and the order of the AddRoom calls decide the graph. The
 * controller tests build their room from assets written out from the same small mesh.
 */
#include "ai/navigation/ground/LogicLayer.h"
#include "ai/navigation/ground/Occluder.h"
#include "ai/navigation/search/AStar.h"
#include "ai/runtime/navigation/assets/BakedNavMeshSurface.h"
#include "ai/runtime/navigation/assets/NavmeshWriter.h"
#include "ai/runtime/navigation/supports/EngineNavigationMesh.h"
#include "ai/runtime/rooms/EnvironmentRoomController.h"
#include "ai/runtime/rooms/RoomGraph.h"
#include "ai/runtime/rooms/RoomManager.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "engine/assets/TextAsset.h"
#include "support/ai/SampleNavmeshes.h"
#include "support/ai/WorldTest.h"

namespace Quillon {
namespace {

class RoomTest : public WorldTest
{
protected:
    // Builds a small square mesh under the given name with one two-way access point for each x.
    // The name matters, since supports are joined with supports of the same name.
    static Ref<NavigationMesh> MakeSupport(std::string name, const std::vector<float>& doorXs = {})
    {
        Ref<NavigationMesh> support = Testing::MakeSquareNavmesh({"..", ".."});
        support->name = std::move(name);
        for (const float x : doorXs) {
            support->AddAccessPoint({x, 0, 0}, AccessEnum::TWO_WAY);
        }
        return support;
    }

    /// A cube of 10 that begins at the given x.
    Ref<EnvironmentRoom> AddRoom(float x, const std::vector<Ref<AbstractNavigationSupport>>& supports)
    {
        const auto room = New<EnvironmentRoom>(Vector3(x, 0, 0), Vector3(10), world);
        for (const Ref<AbstractNavigationSupport>& support : supports) {
            room->AddNavigationSupport(support);
        }
        rooms.AddRoom(room);
        return room;
    }

    // Returns the path between the nodes nearest to the two x positions. Its length is the number
    // of doors passed: crossing three rooms gives 2, and an empty path means that the rooms are
    // not connected.
    std::vector<Ref<RoomGraph::Node>> Route(std::string_view graphName, float fromX, float toX)
    {
        const Ref<RoomGraph> graph = rooms.GetGraphRoom(graphName);
        return AStar<EnvironmentRoom>::GetPath(graph->GetNearestNodeFrom({fromX, 0, 0}),
                                               graph->GetNearestNodeFrom({toX, 0, 0}));
    }

    // Sets up a controller at (10, 0, 5) whose mesh assets are in local coordinates, so a test can
    // see them moved. The layer selects the environment that the room will belong to.
    static EnvironmentRoomController& DeclareRoom(int layer)
    {
        SceneObject& object = SceneObject::Create("Room");
        object.layer = layer;
        object.transform.SetPosition({10, 0, 5});
        auto& controller = object.AddComponent<EnvironmentRoomController>();
        const NavigationAsset asset = NavmeshWriter::Write(*MakeSupport("Floor", {1}));
        controller.roomName = "Yard";
        controller.size = {4, 3, 4};
        controller.navmeshHeader = {New<TextAsset>(asset.header.ToText())};
        controller.navmeshData = {New<TextAsset>(asset.payload)};
        return controller;
    }

    RoomManager& rooms = *world->roomManager;
};

TEST_F(RoomTest, JoinsRoomsWhoseSupportsOfOneNameHaveCloseAccessPoints)
{
    // The Foot doors are 0.5 or less apart and join at the default distance. The Tank doors at 9.4
    // and 10.6 are 1.2 apart and do not.
    AddRoom(0, {MakeSupport("Foot", {9.75f, 9.8f}), MakeSupport("Tank", {9.4f})});
    const auto middle = AddRoom(10, {MakeSupport("Foot", {10.25f, 20}), MakeSupport("Tank", {10.6f, 19.4f})});
    // Raising the limit affects the room added next: its Tank door at 20.6 joins the one at 19.4,
    // also 1.2 apart, while the earlier Tank gap stays open.
    rooms.accessDistance = 4;
    AddRoom(20, {MakeSupport("Foot", {20}), MakeSupport("Tank", {20.6f})});

    EXPECT_EQ(Route("Foot", 5, 25).size(), 2u);
    // Positions outside all rooms still resolve to the nearest node, so 99 stands for the last
    // room and -5 for the first.
    EXPECT_EQ(Route("Foot", 99, -5).size(), 2u);
    EXPECT_TRUE(Route("Tank", 5, 15).empty());
    EXPECT_EQ(Route("Tank", 15, 25).size(), 1u);

    // Two doors of the first room are near enough to 10.25. The edge uses the one at 9.75, which
    // was added first, and not the closer one at 9.8.
    const auto* door = Cast<EnvironmentRoomConnection>(rooms.GetGraphRoom("Foot")->First()->Edges()[0].content);
    EXPECT_EQ(door->inputPosition.x, 10.25f);
    EXPECT_EQ(door->outputPosition.x, 9.75f);

    // The room now bears the same name as a graph. Removing it must take out its own node and
    // leave the graph with the other two.
    middle->roomName = "Foot";
    rooms.RemoveRoom(middle);
    EXPECT_FALSE(rooms.GetRoomById(middle->id));
    EXPECT_EQ(rooms.GetGraphRoom("Foot")->GetNumNodes(), 2);
    EXPECT_TRUE(Route("Foot", 5, 25).empty());
}

TEST_F(RoomTest, FindsSupportsInTheWorldTooButLayersOnlyInTheRoom)
{
    const auto worldFloor = MakeSupport("Floor");
    const auto worldRoof = MakeSupport("Roof");
    const auto roomFloor = MakeSupport("Floor");
    world->AddNavigationSupport(worldFloor);
    world->AddNavigationSupport(worldRoof);
    // The last two arguments give the height span. The agent stands at height 1, so the lookup has
    // to pass over the attic (5 to 9), though it was added first, and return the ground (0 to 4).
    const auto attic = New<LogicLayer>(1, 1, std::vector<uint8_t>{0}, Vector3(), 5.0f, 9.0f);
    const auto ground = New<LogicLayer>(1, 1, std::vector<uint8_t>{0}, Vector3(), 0.0f, 4.0f);
    world->AddLogicLayer(attic);
    world->AddLogicLayer(ground);
    const Ref<Agent> agent = SpawnAgent("Walker", {1, 1, 1});
    EXPECT_EQ(world->GetNavigationSupport(*agent, "Floor"), worldFloor);
    EXPECT_EQ(world->FindLayer(LogicLayerChannelEnum::FX, *agent), ground);
    EXPECT_FALSE(world->FindLayer(LogicLayerChannelEnum::AI, *agent));

    agent->currentRoom = AddRoom(0, {roomFloor});
    EXPECT_EQ(world->GetNavigationSupport(*agent, "Floor"), roomFloor);
    // A support missing from the room is looked up in the world, so "Roof" is found there, while
    // "Floor" comes from the room.
    EXPECT_EQ(world->GetNavigationSupport(*agent, "Roof"), worldRoof);
    EXPECT_FALSE(world->GetNavigationSupport(*agent, "Cellar"));
    // Layers have no such fallback: once the agent is in a room without layers, the world's ground
    // layer is no longer found.
    EXPECT_FALSE(world->FindLayer(LogicLayerChannelEnum::FX, *agent));
}

TEST_F(RoomTest, ControllerWaitsForItsWorldAndMovesItsAssetsToItsPlace)
{
    EnvironmentRoomController& controller = DeclareRoom(3);
    controller.logicLayersHeader = {New<TextAsset>(R"({"width": 1, "height": 1, "origin": [0, 0, 0], "floor": 0,
        "ceil": 1, "channel": 2, "effectNames": ["mud"], "effectIds": [7], "effectColors": [0, 0, 0, 1],
        "customData": []})")};
    controller.logicLayersData = {New<TextAsset>("\x07")};
    controller.occludersMapsHeader = {New<TextAsset>(R"({"worldSize": 4, "origin": [1, 0, 0], "resolution": 1,
        "lineOfSight": 2, "top": 1, "depth": 1, "stepSize": 1})")};
    controller.occludersMaps = {New<TextAsset>(std::string(4, '\0'))};
    RunFrames();
    EnvironmentManager::Instance().AddEnvironment(2, New<Environment>(2));
    // The controller sits on layer 3, so the environment registered under 2 does not give it a
    // room.
    EXPECT_FALSE(controller.room);

    const auto own = New<Environment>(3);
    int added = 0;
    // Adds up the manager's room count at each event, so a total of 1 proves that there was one
    // event and that the room was already listed when it fired.
    own->roomManager->roomAdded.Bind({own.Get(), [&](RoomManager& manager) { added += manager.Rooms().Size(); }});
    EnvironmentManager::Instance().AddEnvironment(3, own);
    EnvironmentManager::Instance().AddEnvironment(4, New<Environment>(4));
    EXPECT_EQ(added, 1);

    const EnvironmentRoom& room = *controller.room;
    EXPECT_EQ(room.roomName, "Yard");
    // The position (10, 0, 5) is the lower corner, not the centre; adding the size (4, 3, 4) gives
    // (14, 3, 9).
    EXPECT_EQ(room.bounds, Bounds::FromMinMax({10, 0, 5}, {14, 3, 9}));
    // The local door at x = 1 moves by the controller's position to (11, 0, 5). The occluder
    // origin (1, 0, 0) ends up there too, and the layer origin moves to (10, 0, 5).
    EXPECT_EQ(room.navmeshManager.At("Floor")->accessPoints[0].position, Vector3(11, 0, 5));
    EXPECT_TRUE(room.navmeshManager.At("Floor")->IsPointInside({11.5f, 0, 5.5f}));
    EXPECT_EQ(room.occluder->origin, Vector3(11, 0, 5));
    const Ref<LogicLayer> layer = room.FindLayer(LogicLayerChannelEnum::AI, *MakeAgent("Walker", {11, 0, 6}));
    EXPECT_EQ(layer->origin, Vector3(10, 0, 5));
    EXPECT_EQ(layer->GetLayerEffectName(7), "mud");
}

TEST_F(RoomTest, ControllerPrefersTheScenesBakedMeshWhichJoinsNoGraph)
{
    EnvironmentRoomController& controller = DeclareRoom(0);
    auto& surface = SceneObject::Create("Baked").AddComponent<BakedNavMeshSurface>();
    // The baked surface gets the very assets that the controller has, so the difference in the
    // result comes from the baked mesh being preferred.
    surface.header = controller.navmeshHeader[0];
    surface.data = controller.navmeshData[0];
    RunFrames();
    EXPECT_EQ(rooms.Rooms().Size(), 1);
    // The mesh is stored under "EngineNav" in place of "Floor", and no graph is created for it.
    EXPECT_EQ(controller.room->navmeshManager.Keys(), std::vector<std::string>{"EngineNav"});
    EXPECT_TRUE(rooms.GetGraphKeys().empty());
}

} // namespace
} // namespace Quillon
