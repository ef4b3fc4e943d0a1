/*
 * Drives single walkers through orders, paths, turns, paces, rooms and terrain, and checks both
 * their motion and the events they raise. The fixture's engine settings are changed before
 * SpawnWalker where they must hold from the start. Orders are accepted at any time, but a walker
 * moves only after Restore, so several tests leave it out to keep the walker in place. Listeners
 * collect events in counters or strings, which lets one comparison check their number and order.
 */
#include "ai/navigation/waypoints/PathManager.h"
#include "ai/runtime/rooms/RoomManager.h"
#include "engine/terrain/Terrain.h"
#include "support/ai/WalkerTest.h"

namespace Quillon {
namespace {

using Points = std::vector<Vector3>;
using LocomotionTest = WalkerTest;

TEST_F(LocomotionTest, MovesOnlyOnceRestoredAndStopsOnArrival)
{
    const auto walker = SpawnWalker();
    int arrivals = 0;
    On(walker->destinationReached, [&](auto&) { ++arrivals; });
    walker->MoveTo({4, 0, 0});
    Tick(5);
    EXPECT_EQ(walker->GetActor()->position, Math::ZERO);

    walker->Restore();
    ASSERT_TRUE(RunUntil([&] { return arrivals == 1; }, 2));
    EXPECT_NEAR(walker->GetActor()->position.x, 4.0f, RADIUS);
    EXPECT_FALSE(walker->Running());
    EXPECT_EQ(walker->engine->speed, 0.0f);

    // The walker already stands at this target, so the event fires during the call, without a
    // tick.
    walker->MoveTo({4, 0, 0});
    EXPECT_EQ(arrivals, 2) << "a target within reach is reported inside the order";
}

TEST_F(LocomotionTest, TakesTheLightestBranchOfItsStartPathAndWalksOnPastItsEnd)
{
    const auto path = New<Graph<Vector3>>(true);
    path->FillFromList({{0, 0, 1}, {5, 0, 1}}, false);
    const auto shortcut = New<GraphNode<Vector3>>(Vector3(0, 0, 2));
    // Two links leave the start node, and the walker takes this one, weighted 0.5, over the one to
    // (5, 0, 1).
    path->AddNode(shortcut).BindNodes(path->startNode, shortcut, 0.5f);
    world->pathManager->AddWaypointsGraph("Beat", path);
    // Set before the walker exists, because the path is taken up at its start.
    engine->startPath = {.followAtStart = true, .pathName = "Beat", .enable = true};
    engine->stopWhenDestinationReached = false;

    const auto walker = SpawnWalker();
    Points reached;
    On(walker->waypointChanged, [&](auto&, auto& node) { reached.push_back(node.content); });
    RunSeconds(2);

    EXPECT_EQ(reached, (Points{{0, 0, 1}, {0, 0, 2}}));
    // The last waypoint is at z = 2. With stopping turned off the walker carries on beyond it,
    // keeping its path but having no target left.
    EXPECT_GT(walker->GetActor()->position.z, 5.0f);
    EXPECT_EQ(walker->CurrentPath(), path);
    EXPECT_FALSE(walker->CurrentPathTarget());
}

TEST_F(LocomotionTest, ALoopWithinReachGetsOneLapInEachTick)
{
    const auto walker = SpawnWalker();
    int reached = 0;
    On(walker->waypointChanged, [&](auto&, auto&) { ++reached; });
    // All three points are within reach of the unmoving walker, so a loop without a limit would
    // never return. The order itself runs one lap of 3, and two ticks add 2 * 3, which makes 9.
    walker->FollowPath(Points{{0.1f, 0, 0}, {0, 0, 0.1f}, {-0.1f, 0, 0}}, true);
    EXPECT_EQ(reached, 3);
    Tick(2);
    EXPECT_EQ(reached, 9);

    walker->StopCurrentPath();
    Tick();
    EXPECT_EQ(reached, 9);
}

TEST_F(LocomotionTest, AnOrderFromAWaypointListenerReplacesThePath)
{
    const auto walker = SpawnWalker();
    // The order is given while the path is still reporting its first waypoint. It must win over
    // the path's next step, so the walker ends at -2 and never heads for 9.
    On(walker->waypointChanged, [](auto& self, auto&) { self.MoveTo(Vector3(-2, 0, 0)); });
    walker->Restore();
    walker->FollowPath(Points{{1, 0, 0}, {9, 0, 0}}, false);
    ASSERT_TRUE(RunUntil([&] { return !walker->Running(); }, 3));
    EXPECT_NEAR(walker->GetActor()->position.x, -2.0f, RADIUS);
    EXPECT_FALSE(walker->CurrentPath());
}

TEST_F(LocomotionTest, TimedOrdersSetTheRatesAndATimedTurnGivesItsRateBack)
{
    const auto walker = SpawnWalker();
    walker->LookAt(Vector3(5, 0, 0), 0.5f);
    // A quarter turn in half a second is 90 / 0.5 = 180 degrees a second. Once the turn is over,
    // the usual 90 is back.
    EXPECT_NEAR(walker->engine->angularSpeed, 180.0f, 0.01f);
    ASSERT_TRUE(RunUntil([&] { return !walker->GetActor()->LookingAt(); }, 1));
    EXPECT_EQ(walker->engine->angularSpeed, 90.0f);

    const auto aligned = SpawnWalker();
    // The target is straight ahead, so there is no angle to divide by the time and the rate stays
    // as it was.
    aligned->LookAt(Vector3(0, 0, 3), 0.5f);
    EXPECT_EQ(aligned->engine->angularSpeed, 90.0f);

    aligned->TimedMoveTo({10, 0, 0}, 2.0f);
    // 10 units in 2 seconds would need a speed of 5, but it is held to 4. Over 5 seconds the
    // result is 2, which is within the limit.
    EXPECT_EQ(aligned->engine->TargetSpeed(), 4.0f);
    aligned->TimedMoveTo({10, 0, 0}, 5.0f);
    EXPECT_EQ(aligned->engine->TargetSpeed(), 2.0f);
}

TEST_F(LocomotionTest, TheSpeedHoversRoundItsTargetAndPacesSwitchWithADeadZone)
{
    engine->acceleration = Curve::Linear(0, 0, 1, 1);
    engine->paceBaseEngine = true;
    // The two paces meet at 2, the speed at which hovering could make them flip back and forth.
    engine->paces = {Pace(7, "walk", 0, 2), Pace(7, "run", 2, 5)};
    const auto walker = SpawnWalker();
    std::string paces;
    On(walker->paceChanged, [&](auto&, const Pace& pace) { paces += pace.paceName + " "; });
    walker->Restore();
    walker->MoveForward();

    // The string grows over the three rounds. Settling round 2 after a run adds nothing thanks to
    // the dead zone, and only going down to 1.5 brings "walk" back.
    for (const auto& [target, expected] :
         {std::pair(3.0f, "walk run "), {2.0f, "walk run "}, {1.5f, "walk run walk "}}) {
        walker->engine->SetTargetSpeed(target);
        RunSeconds(4);
        EXPECT_NEAR(walker->engine->speed, target, 0.02f);
        EXPECT_EQ(paces, expected);
    }
    // The shared bound belongs to the slower pace, and a speed beyond the last range has no pace.
    EXPECT_EQ(walker->GetPaceFromSpeed(2)->paceName, "walk");
    EXPECT_FALSE(walker->GetPaceFromSpeed(6));

    walker->CancelRestore();
    RunFrames(5);
    EXPECT_GT(walker->engine->speed, 1.0f) << "it coasts";
    RunSeconds(1);
    EXPECT_EQ(walker->engine->speed, 0.0f);

    walker->RemoveAllPaces();
    // A pace with id 0 remains after all are removed, and it cannot be removed itself.
    EXPECT_EQ(walker->CurrentPace()->paceId, 0u);
    EXPECT_THROW(walker->RemovePace(0), InvalidOperationError);
}

TEST_F(LocomotionTest, SlowsDownWhileItDoesNotFaceItsTarget)
{
    engine->SetTargetSpeed(4);
    SpeedController controller(engine);
    const Ref<Actor> actor = MakeAgent()->actor;
    actor->engine = engine;
    engine->speed = 2;

    // The target lies directly behind the actor, so the throttle is released. With the target
    // ahead it is applied again.
    actor->MoveTo({0, 0, -5}, 0.0f);
    controller.SlowForTurn(*actor);
    EXPECT_FALSE(engine->throttle);
    actor->MoveTo({0, 0, 5}, 0.0f);
    controller.SlowForTurn(*actor);
    EXPECT_TRUE(engine->throttle);
}

TEST(SpeedEventsTest, PassesOneThresholdAtATimeAndTheLowestOncePerDip)
{
    struct Case
    {
        std::vector<float> thresholds;
        std::vector<float> speeds;
        std::string fired;
    };
    // In the first case threshold 0 fires on the first two calls, falls silent, and fires once
    // more after the speed has been up to 1. In the second, the jump to 5 reports 2 and 3 on
    // separate calls, and the drop to 0 reports 3, 2 and 1 in the same way.
    const std::vector<Case> cases = {
        {{2, 0}, {0, 0, 0, 1, 0, 0}, "00--0-"},
        {{1, 2, 3}, {0, 5, 5, 5, 0, 0, 0, 0}, "123-321-"},
    };
    for (const Case& each : cases) {
        SpeedEvents events;
        for (const float threshold : each.thresholds) {
            events.FindOrCreate(threshold);
        }
        std::string fired;
        for (const float speed : each.speeds) {
            const auto* signal = events.Advance(speed);
            // Advance returns the signal and not its threshold, so the threshold is found by
            // comparing signals. A call that passes none is written as "-".
            const float* passed = FindFirst(each.thresholds, [&](float value) { return events.Find(value) == signal; });
            fired += passed ? std::to_string(static_cast<int>(*passed)) : "-";
        }
        EXPECT_EQ(fired, each.fired);
    }
}

TEST_F(LocomotionTest, ReportsRoomsAndTheEffectsUnderfoot)
{
    const auto layer = New<LogicLayer>(2, 2, std::vector<uint8_t>{1, 2, 1, 2}, Vector3(0, 0, -1), -1.0f, 1.0f);
    layer->SetSize(4);
    layer->RegisterLayerEffect(New<LayerEffect>(1, "grass", Color(), ""));
    layer->RegisterLayerEffect(New<LayerEffect>(2, "gravel", Color(), ""));
    // The yard covers x from 0 to 6 and the hall from 6 to 12, so a walk along x from 1 to 8
    // crosses from grass to gravel and then changes room.
    const auto yard = New<EnvironmentRoom>(Vector3(0, -1, -1), Vector3(6, 2, 2), world);
    yard->roomName = "yard";
    yard->AddLogicLayer(layer);
    const auto hall = New<EnvironmentRoom>(Vector3(6, -1, -1), Vector3(6, 2, 2), world);
    hall->roomName = "hall";

    const auto walker = SpawnWalker({1, 0, 0});
    std::string journal;
    On(walker->roomChanged, [&](auto&, auto*, EnvironmentRoom* room) { journal += room->roomName + " "; });
    const auto onEffect = LocomotionModule::EffectListener::Unowned(
        [&](auto&, const Ref<LayerEffect>& effect) { journal += effect->effectName + " "; });
    // Removing a listener that was never bound is an error, not a silent no-op.
    EXPECT_THROW(walker->UnbindLogicLayer(layer->channel, onEffect), InvalidOperationError);
    walker->BindLogicLayer(layer->channel, onEffect);
    world->roomManager->AddRoom(yard);
    world->roomManager->AddRoom(hall);
    Tick(3);
    EXPECT_EQ(journal, "grass yard ") << "a new room is noticed without a step";

    walker->Restore();
    walker->MoveTo({8, 0, 0});
    RunSeconds(3);
    EXPECT_EQ(journal, "grass yard gravel hall ");
    // The layer belongs to the yard, so in the hall there is no effect to report.
    EXPECT_FALSE(walker->GetCurrentLayerEffect(layer->channel));
}

TEST_F(LocomotionTest, FollowsTheTerrainUnlessItIsFarAboveIt)
{
    auto& terrain = SceneObject::Create("Hill").AddComponent<Terrain>();
    terrain.data = New<TerrainData>();
    terrain.data->size = {10, 5, 10};
    // Heights are fractions of the size's 5 units and rise along x over 10 units, so the ground is
    // at y = x / 2.
    terrain.data->SetHeights({{0, 1}, {0, 1}});

    engine->useTerrainHeight = engine->useTerrainRotation = true;
    // Fast enough for a quarter turn in 0.025 seconds, so turning barely delays the climb.
    engine->angularSpeed = 3600;
    // The climber starts 3.5 above the ground and is brought down to it. The flier starts 8.5
    // above and keeps its height.
    const auto climber = SpawnWalker({1, 4, 5});
    engine->useTerrainHeight = true;
    const auto flier = SpawnWalker({1, 9, 5});
    for (const auto& [walker, height] : {std::pair(climber, 2.0f), {flier, 9.0f}}) {
        walker->Restore();
        walker->MoveTo({4, height, 5});
    }
    RunSeconds(2);

    const Actor& actor = *climber->GetActor();
    EXPECT_NEAR(actor.position.x, 4.0f, RADIUS);
    EXPECT_NEAR(actor.position.y, actor.position.x / 2, 0.001f);
    // A slope of 1 in 2 tilts the forward vector to a y of 1 / sqrt(5), about 0.447.
    EXPECT_NEAR((actor.Orientation() * Math::FORWARD).y, 0.447f, 0.01f);
    EXPECT_EQ(flier->GetActor()->position.y, 9.0f);
}

TEST_F(LocomotionTest, StandsStillWhilePausedAndSurvivesLosingItsSceneObject)
{
    const auto walker = SpawnWalker();
    walker->Restore();
    walker->MoveForward();
    walker->Pause();
    Tick(3);
    EXPECT_EQ(walker->GetActor()->position, Math::ZERO);
    walker->Resume();
    Tick(3);
    EXPECT_GT(walker->GetActor()->position.z, 0.0f);

    walker->GetActor()->sceneObject->DestroyNow();
    // A tick without the scene object must pass without failing. The agent is removed only
    // afterwards, and its module is then disposed of.
    Tick();
    world->RemoveAgent(*walker->owner);
    Tick(2);
    EXPECT_TRUE(walker->IsDisposed());
}

} // namespace
} // namespace Quillon
