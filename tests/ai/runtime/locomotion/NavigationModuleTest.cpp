#include "ai/runtime/locomotion/NavigationModule.h"

#include "ai/runtime/brains/ReactiveModule.h"
#include "ai/runtime/locomotion/FollowAgentBehaviour.h"
#include "ai/runtime/rooms/RoomManager.h"
#include "support/ai/SampleNavmeshes.h"
#include "support/ai/WalkerTest.h"

namespace Quillon {
namespace {

using Points = std::vector<Vector3>;

class NavigationModuleTest : public WalkerTest
{
protected:
    static Ref<NavigationModule> AddNavigation(Agent& agent)
    {
        const auto gps = New<Gps>();
        gps->startNavmesh = {.pathName = "floor", .enable = true};
        agent.AddModule(New<NavigationModule>(gps));
        return agent.GetModule<NavigationModule>();
    }

    /// A corridor of 4 by 1 along x, with a door at each end.
    Ref<NavigationMesh> AddCorridor(float left)
    {
        const Ref<NavigationMesh> mesh = Testing::MakeSquareNavmesh({"...."});
        mesh->AddAccessPoint({0.1f, 0, 0.5f}, AccessEnum::TWO_WAY).AddAccessPoint({3.9f, 0, 0.5f}, AccessEnum::TWO_WAY);
        mesh->Translate({left, 0, 0});
        mesh->CacheInformation();
        const auto room = New<EnvironmentRoom>(Vector3(left, -1, 0), Vector3(4, 2, 1), world);
        room->AddNavigationSupport(mesh);
        world->roomManager->AddRoom(room);
        return mesh;
    }
};

TEST_F(NavigationModuleTest, WaitsForItsSupportAndThenWalksRoundCorners)
{
    const auto walker = SpawnWalker({0.5f, 0, 0.5f});
    const auto navigation = AddNavigation(*walker->owner);
    const Vector3 goal(2.5f, 0, 0.5f);
    EXPECT_TRUE(navigation->FindPathTo(goal, true).empty());
    EXPECT_FALSE(walker->Running());

    const auto mesh = Testing::MakeSquareNavmesh({"...", ".#."});
    mesh->CacheInformation();
    world->AddNavigationSupport(mesh);
    EXPECT_EQ(navigation->FindPathTo(goal, 2.0f, true), (Points{{1, 0, 1}, {2, 0, 1}, goal}));
    EXPECT_NEAR(walker->engine->TargetSpeed(), (1 + std::sqrt(2.0f)) / 2, 0.001f);
    ASSERT_TRUE(RunUntil([&] { return !walker->Running(); }, 3));
    EXPECT_LT(Math::Distance(walker->GetActor()->position, goal), RADIUS);
    EXPECT_TRUE(navigation->FindPathTo(*SpawnAgent("Bodiless"), true).empty());

    navigation->DefineNavigationSupport(Testing::MakeSquareNavmesh({"."}));
    EXPECT_FALSE(mesh->HasSyncedAgents());
}

/// The sensors keep a clone of the settings, which must not start the agent on a support a second time.
TEST_F(NavigationModuleTest, AGpsCloneSharesTheWaypointsAndHasDefaultSettings)
{
    const auto gps = New<Gps>();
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

TEST_F(NavigationModuleTest, TheMeshsAnswersTellWhichAreaTheAgentIsInAndWhereItLeft)
{
    const auto walker = SpawnWalker({0.5f, 0, 0.5f});
    const auto navigation = AddNavigation(*walker->owner);
    const auto mesh = Testing::MakeSquareNavmesh({".."});
    mesh->CacheInformation();
    navigation->DefineNavigationSupport(mesh);
    const Ref<GraphNode<Polygon>> second = mesh->GetGraph()->Nodes().back();
    // An answer names the polygon in its high 16 bits and the side crossed in its low ones.
    const auto answer = [&](uint32_t side) { return static_cast<uint32_t>(second->id) << 16 | side; };
    std::vector<std::string> heard;
    On(navigation->navmeshEntered, [&](NavigationModule&) { heard.emplace_back("entered"); });
    On(navigation->navmeshLeft, [&](NavigationModule&) { heard.emplace_back("left"); });
    On(navigation->navAreaChanged, [&](NavigationModule&) { heard.emplace_back("changed"); });

    navigation->SynchronizedNavmeshNavigationHandler(answer(0));
    navigation->SynchronizedNavmeshNavigationHandler(answer(3));
    EXPECT_EQ(navigation->CurrentNavArea(), second);
    navigation->ExitNavMeshHandler(answer(2));
    EXPECT_EQ(navigation->ExitNavArea(), second);
    EXPECT_EQ(navigation->ExitNavAreaArc(), 2u);
    EXPECT_FALSE(navigation->CurrentNavArea());
    navigation->EnterNavMeshHandler(0);
    EXPECT_FALSE(navigation->ExitNavArea());
    EXPECT_EQ(heard, (std::vector<std::string>{"changed", "left", "entered"}));
}

TEST_F(NavigationModuleTest, PlansDoorByDoorAndTakesEachRoomsMesh)
{
    const auto first = AddCorridor(0);
    const auto second = AddCorridor(4);
    AddCorridor(20);
    const auto walker = SpawnWalker({0.5f, 0, 0.5f});
    const auto navigation = AddNavigation(*walker->owner);
    Tick(3);
    ASSERT_EQ(navigation->Navmesh(), first);

    EXPECT_TRUE(navigation->FindPathTo(Vector3(21, 0, 0.5f), false).empty()) << "no door leads there";
    EXPECT_EQ(navigation->FindPathBetweenRoom({2.5f, 0, 0.5f}), (Points{{0.5f, 0, 0.5f}, {2.5f, 0, 0.5f}}));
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
    EXPECT_GE(follower->GetActor()->position.x, 10.0f);

    leader->Restore();
    leader->MoveTo({20, 0, 12});
    RunSeconds(8);
    EXPECT_LT(Math::Distance(follower->GetActor()->position, leader->GetActor()->position), 3.5f);

    world->RemoveAgent(*leader->owner);
    Tick(4);
    EXPECT_FALSE(follower->Running());
}

} // namespace
} // namespace Quillon
