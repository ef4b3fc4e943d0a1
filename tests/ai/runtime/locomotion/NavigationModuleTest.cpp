/*
 * Puts a walking agent on small hand-made meshes and checks how its navigation module picks a
 * support, plans a route and reacts to answers about its place on the mesh. The settings go in
 * when the module is added; a support then comes from the world, from a room or straight from the
 * test. Answers reach the module either by calling its handlers directly or through the world's
 * answer queue, which is read during a tick. The fixture's listeners write the resulting signals
 * into one shared list, so that their order can be compared as well as their number.
 */
#include "ai/runtime/locomotion/NavigationModule.h"

#include "ai/runtime/brains/ReactiveModule.h"
#include "ai/runtime/locomotion/FollowAgentBehaviour.h"
#include "ai/runtime/navigation/supports/EngineNavigationMesh.h"
#include "ai/runtime/navigation/supports/NavigationGraph.h"
#include "ai/runtime/navigation/supports/NavigationGrid.h"
#include "ai/runtime/rooms/RoomManager.h"
#include "support/ai/SampleNavmeshes.h"
#include "support/ai/WalkerTest.h"

namespace Quillon {
namespace {

using Points = std::vector<Vector3>;

class NavigationModuleTest : public WalkerTest
{
protected:
    static Ref<NavigationModule> AddNavigation(Agent& agent, bool deepSync = false)
    {
        // The settings are filled in before the module is added, because adding it is what hands
        // them to the agent. The start support is enabled under a name, yet nothing of that name
        // need exist at this point: the module can be added first and get its mesh later.
        const auto gps = New<Gps>();
        gps->startNavmesh = {.pathName = "floor", .enable = true};
        gps->deepSync = deepSync;
        agent.AddModule(New<NavigationModule>(gps));
        return agent.GetModule<NavigationModule>();
    }

    /// A walker on the mesh.
    Ref<NavigationModule> AddNavigationOn(const Ref<NavigationMesh>& mesh)
    {
        mesh->CacheInformation();
        const auto navigation = AddNavigation(*SpawnWalker({0.5f, 0, 0.5f})->owner);
        navigation->DefineNavigationSupport(mesh);
        return navigation;
    }

    /// Names the signals of the mesh's answers as they are raised.
    std::vector<std::string>& Hear(NavigationModule& navigation)
    {
        // The three listeners append to one list, so the order between different signals is kept.
        // The caller gets a reference and sees signals raised later; calling this twice on one
        // module would record its signals twice.
        On(navigation.navmeshEntered, [this](NavigationModule&) { _heard.emplace_back("entered"); });
        On(navigation.navmeshLeft, [this](NavigationModule&) { _heard.emplace_back("left"); });
        On(navigation.navAreaChanged, [this](NavigationModule&) { _heard.emplace_back("changed"); });
        return _heard;
    }

    /// An answer names the polygon in its high 16 bits and the side crossed in its low ones.
    static uint32_t Report(const Ref<NavigationMesh>& mesh, uint32_t side = 0)
    {
        // The cast comes before the shift so that the bits are moved in an unsigned type, and the
        // shift binds tighter than the bitwise or. A polygon id of 1 with side 2 gives 65536 + 2 =
        // 65538. The last polygon is used, so the mesh needs at least one, and a side above 65535
        // would spill into the id.
        return static_cast<uint32_t>(mesh->GetGraph()->Nodes().back()->id) << 16 | side;
    }

    /// A corridor of 4 by 1 along x, with a door at each end.
    Ref<NavigationMesh> AddCorridor(float left)
    {
        const Ref<NavigationMesh> mesh = Testing::MakeSquareNavmesh({"...."});
        // The doors are given in the coordinates of a corridor that starts at x 0, hence before
        // the move. The cached information is computed after it, from the final position. The room
        // is then laid over the same 4 by 1 strip, and the mesh must be attached to it for the
        // module to find the mesh by room.
        mesh->AddAccessPoint({0.1f, 0, 0.5f}, AccessEnum::TWO_WAY).AddAccessPoint({3.9f, 0, 0.5f}, AccessEnum::TWO_WAY);
        mesh->Translate({left, 0, 0});
        mesh->CacheInformation();
        const auto room = New<EnvironmentRoom>(Vector3(left, -1, 0), Vector3(4, 2, 1), world);
        room->AddNavigationSupport(mesh);
        world->roomManager->AddRoom(room);
        return mesh;
    }

private:
    std::vector<std::string> _heard;
};

TEST_F(NavigationModuleTest, WaitsForItsSupportAndThenWalksRoundCorners)
{
    const auto walker = SpawnWalker({0.5f, 0, 0.5f});
    const auto navigation = AddNavigation(*walker->owner);
    const Vector3 goal(2.5f, 0, 0.5f);
    // Without a support there is no route, and asking to set off at once must leave the walker
    // standing.
    EXPECT_TRUE(navigation->FindPathTo(goal, true).empty());
    EXPECT_FALSE(walker->Running());

    const auto mesh = Testing::MakeSquareNavmesh({"...", ".#."});
    mesh->CacheInformation();
    world->AddNavigationSupport(mesh);
    // The blocked square covers x 1 to 2 and z 0 to 1, so the straight line is cut and the route
    // bends at two of its corners. The starting point is not part of the result.
    EXPECT_EQ(navigation->FindPathTo(goal, 2.0f, true), (Points{{1, 0, 1}, {2, 0, 1}, goal}));
    // The legs measure √0.5 + 1 + √0.5 = 1 + √2, about 2.41. To cover that in the 2 seconds asked
    // for, the walker has to aim at a speed of about 1.21.
    EXPECT_NEAR(walker->engine->TargetSpeed(), (1 + std::sqrt(2.0f)) / 2, 0.001f);
    ASSERT_TRUE(RunUntil([&] { return !walker->Running(); }, 3));
    EXPECT_LT(Math::Distance(walker->GetActor()->position, goal), RADIUS);
    EXPECT_TRUE(navigation->FindPathTo(*SpawnAgent("Bodiless"), true).empty());

    // Taking another support has to sign the agent off from the previous one, or the old mesh
    // would go on counting it.
    navigation->DefineNavigationSupport(Testing::MakeSquareNavmesh({"."}));
    EXPECT_FALSE(mesh->HasSyncedAgents());
}

/// The sensors keep a clone of the settings, which must not start the agent on a support a second time.
TEST_F(NavigationModuleTest, AGpsCloneSharesTheWaypointsAndHasDefaultSettings)
{
    const auto gps = New<Gps>();
    // The settings below are given values that differ from those expected in the clone, so a field
    // that was copied by mistake shows up. The waypoint graph is the exception: the clone must
    // hold the very same object.
    gps->startNavmesh = {.pathName = "floor", .customName = true, .enable = true};
    gps->deepSync = true;
    gps->autoCorrect = false;
    gps->waypointGraph = New<Graph<Vector3>>(true);

    const Ref<Gps> clone = gps->Clone();
    EXPECT_NE(clone, gps);
    EXPECT_EQ(clone->waypointGraph, gps->waypointGraph);
    EXPECT_FALSE(clone->startNavmesh.enable);
    EXPECT_EQ(clone->startNavmesh.pathName, "");
    EXPECT_FALSE(clone->startNavmesh.customName);
    EXPECT_FALSE(clone->deepSync);
    EXPECT_TRUE(clone->autoCorrect);
}

/// With deep sync the hook of the support's kind, and it alone, listens to the locomotion's changes until a reset.
TEST_F(NavigationModuleTest, WithDeepSyncTheHookOfTheSupportsKindHearsTheLocomotion)
{
    const auto points = New<Graph<Vector3>>(true);
    const Ref<NavigationMesh> mesh = Testing::MakeSquareNavmesh({"."});
    // The supports are assigned one after another to the same module, so each row also tests the
    // change from the row before. The engine's own mesh and no support at all have no hook, and
    // the grid at the end shows that a hook can be attached again after that gap.
    const std::vector<std::pair<Ref<AbstractNavigationSupport>, std::string>> cases = {
        {mesh, "navmesh"},
        {New<NavigationGrid>("floor", points), "navgrid"},
        {New<NavigationGraph>("floor", points), "navgraph"},
        {New<EngineNavigationMesh>(std::string(EngineNavigationMesh::NAME)), ""},
        {nullptr, ""},
        {New<NavigationGrid>("floor", points), "navgrid"},
    };
    for (const bool deepSync : {false, true}) {
        const auto walker = SpawnWalker({0.5f, 0, 0.5f});
        const auto navigation = AddNavigation(*walker->owner, deepSync);
        Tick();
        const auto listening = [&] {
            std::string hooks;
            // Names are joined rather than returned at the first match: if the hook of the
            // previous support were still attached, the result would read "navmeshnavgrid" and
            // match no row.
            const auto add = [&](void (NavigationModule::*hook)(Environment&), std::string_view kind) {
                if (walker->changed.HasCallback({navigation.Get(), hook})) {
                    hooks += kind;
                }
            };
            add(&NavigationModule::LocomotionChangedWithNavmeshHandler, "navmesh");
            add(&NavigationModule::LocomotionChangedWithNavgridHandler, "navgrid");
            add(&NavigationModule::LocomotionChangedWithNavgraphHandler, "navgraph");
            return hooks;
        };

        for (const auto& [support, hook] : cases) {
            navigation->DefineNavigationSupport(support);
            EXPECT_EQ(listening(), deepSync ? hook : "") << support.Get() << " with deep sync " << deepSync;
        }
        // The mesh is assigned again so that, with deep sync, there is a hook for the reset to
        // remove.
        navigation->DefineNavigationSupport(mesh);
        navigation->Reset();
        EXPECT_EQ(listening(), "");
    }
}

TEST_F(NavigationModuleTest, TheMeshsAnswersTellWhichAreaTheAgentIsInAndWhereItLeft)
{
    const auto mesh = Testing::MakeSquareNavmesh({".."});
    const auto navigation = AddNavigationOn(mesh);
    const Ref<GraphNode<Polygon>> second = mesh->GetGraph()->Nodes().back();
    const std::vector<std::string>& heard = Hear(*navigation);

    navigation->SynchronizedNavmeshNavigationHandler(Report(mesh));
    // The second report names the same polygon with another side. It must not count as a change of
    // area, which is why "changed" is expected once in the list.
    navigation->SynchronizedNavmeshNavigationHandler(Report(mesh, 3));
    EXPECT_EQ(navigation->CurrentNavArea(), second);
    // Leaving moves the polygon from the current area to the exit area and keeps the side, here 2.
    // Entering again then clears the exit area.
    navigation->ExitNavMeshHandler(Report(mesh, 2));
    EXPECT_EQ(navigation->ExitNavArea(), second);
    EXPECT_EQ(navigation->ExitNavAreaArc(), 2u);
    EXPECT_FALSE(navigation->CurrentNavArea());
    navigation->EnterNavMeshHandler(0);
    EXPECT_FALSE(navigation->ExitNavArea());
    EXPECT_EQ(heard, (std::vector<std::string>{"changed", "left", "entered"}));
}

/// The answers come from the sensors, at the end of a tick, as long as the module is not reset.
TEST_F(NavigationModuleTest, HearsTheSensorsAnswersAboutTheMeshUntilItIsReset)
{
    const auto mesh = Testing::MakeSquareNavmesh({".."});
    const auto navigation = AddNavigationOn(mesh);
    const Agent& agent = *navigation->owner;
    std::vector<std::string>& heard = Hear(*navigation);
    const auto answer = [&] {
        // Answers are matched to the agent by its id. They are pushed in the order in which the
        // signals are expected, since the list is compared in sequence.
        ConcurrentQueue<ThreadMessage>& answers = world->proxy->AnswersQueue();
        answers.Push({MessageType::COMPUTE_NAVMESH, agent.id, Report(mesh)});
        answers.Push({MessageType::EXIT_NAVMESH, agent.id, Report(mesh, 1)});
        answers.Push({MessageType::ENTER_NAVMESH, agent.id, 0});
        Tick();
    };

    // The worker gives none of these answers itself.
    world->proxy->ComputeNavMesh(agent);
    Tick(3);
    EXPECT_TRUE(heard.empty());

    answer();
    EXPECT_EQ(heard, (std::vector<std::string>{"changed", "left", "entered"}));
    EXPECT_EQ(navigation->ExitNavAreaArc(), 1u);

    heard.clear();
    // The same three answers are queued again after the reset. With the list emptied first,
    // whatever it holds afterwards could only come from a module that still listens.
    navigation->Reset();
    answer();
    EXPECT_TRUE(heard.empty());
}

TEST_F(NavigationModuleTest, AReportOffAnyMeshNamesNoArea)
{
    const auto mesh = Testing::MakeSquareNavmesh({"."});
    const auto navigation = AddNavigationOn(mesh);
    navigation->SynchronizedNavmeshNavigationHandler(Report(mesh));
    ASSERT_TRUE(navigation->CurrentNavArea());

    navigation->DefineNavigationSupport(nullptr);
    // With no mesh the polygon id cannot be looked up, so the area must become empty instead of
    // staying at the last one found. The side needs no mesh to be read from the low bits, and
    // therefore 3 is still reported.
    navigation->SynchronizedNavmeshNavigationHandler(Report(mesh));
    EXPECT_FALSE(navigation->CurrentNavArea());
    navigation->ExitNavMeshHandler(Report(mesh, 3));
    EXPECT_FALSE(navigation->ExitNavArea());
    EXPECT_EQ(navigation->ExitNavAreaArc(), 3u);
}

TEST_F(NavigationModuleTest, PlansDoorByDoorAndTakesEachRoomsMesh)
{
    // The first two corridors meet at x 4, while the third starts at x 20 with a gap before it.
    // That makes the third one unreachable although it has doors and a mesh of its own.
    const auto first = AddCorridor(0);
    const auto second = AddCorridor(4);
    AddCorridor(20);
    const auto walker = SpawnWalker({0.5f, 0, 0.5f});
    const auto navigation = AddNavigation(*walker->owner);
    // The walker gets no mesh from the test; a few ticks let the module take that of the room it
    // stands in.
    Tick(3);
    ASSERT_EQ(navigation->Navmesh(), first);

    EXPECT_TRUE(navigation->FindPathTo(Vector3(21, 0, 0.5f), false).empty()) << "no door leads there";
    EXPECT_EQ(navigation->FindPathBetweenRoom({2.5f, 0, 0.5f}), (Points{{0.5f, 0, 0.5f}, {2.5f, 0, 0.5f}}));
    // A goal in the next room is planned as far as the door at x 3.9 and from there straight to
    // the goal. The mesh of the second corridor is taken on the way, as the check after the run
    // shows.
    EXPECT_EQ(navigation->FindPathTo(Vector3(6.5f, 0, 0.5f), true),
              (Points{{0.5f, 0, 0.5f}, {3.9f, 0, 0.5f}, {6.5f, 0, 0.5f}}));
    RunSeconds(2);
    EXPECT_EQ(navigation->Navmesh(), second);
}

TEST_F(NavigationModuleTest, AFollowerKeepsNearItsLeaderAndOutlivesIt)
{
    const auto leader = SpawnWalker({20, 0, 0});
    engine->acceleration = Curve::Linear(0, 0, 1, 1);
    engine->fullSpeedTime = 0.2f;
    const auto follower = SpawnWalker({10, 0, 0});
    follower->owner->GetOrAddModule<ReactiveModule>()->AddBehavior(
        New<FollowAgentBehaviour>(leader->owner, 1.0f, Vector3(-2, 0, 0)));
    RunSeconds(0.1);
    // The leader stands at a higher x, so any step towards a lower one would be a start in the
    // wrong direction.
    EXPECT_GE(follower->GetActor()->position.x, 10.0f);

    leader->Restore();
    leader->MoveTo({20, 0, 12});
    RunSeconds(8);
    // The place to keep is 2 units beside the leader, so the distance is not expected to fall to
    // zero; the bound leaves some room beyond that offset.
    EXPECT_LT(Math::Distance(follower->GetActor()->position, leader->GetActor()->position), 3.5f);

    // The behaviour still refers to the leader after its removal, and must bring the follower to a
    // halt rather than keep chasing.
    world->RemoveAgent(*leader->owner);
    Tick(4);
    EXPECT_FALSE(follower->Running());
}

} // namespace
} // namespace Quillon
