/*
 * Puts questions about vision, hearing, rooms, smart objects and activation to the sensor worker
 * through the world's proxy and checks its answers. A question is queued, the world is ticked
 * until the answer is in, and the result lists are then read back. The fixture registers one
 * observer at the origin, whose sensors serve most tests. Most cases use ticks in lock step; one
 * lets the worker run freely while the world changes around it.
 */
#include "ai/runtime/perception/Pheromone.h"
#include "ai/runtime/rooms/RoomManager.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "base/tasks/Scheduler.h"
#include "support/Eventually.h"
#include "support/ai/SensorTest.h"

#include <thread>

namespace Quillon {
namespace {

using enum MessageType;

class SensorWorkerTest : public SensorTest
{
protected:
    SensorWorkerTest()
    {
        // The worker needs these properties before it can answer, so they are registered ahead of
        // any question. The field of view of 90 degrees gives 45 to each side, hence at depth z
        // the edge lies at x = z.
        proxy.RegisterVision(*observer, {.visionSphereRadius = 10, .visionFieldOfView = 90});
        proxy.RegisterAudition(*observer, {.receptionRange = 10});
        proxy.RegisterSmartObjectInteractor(*observer, 2);
    }

    // Asks, waits for the answer and reads the list. The returned reference is to the shared ids,
    // which the next Look or Reach overwrites.
    const Ids& Look()
    {
        proxy.ComputeVision(*observer);
        Settle();
        proxy.NearAgentsList(observer->id, ids, distances);
        return ids;
    }

    const Ids& Reach()
    {
        proxy.ComputeSmartObjects(*observer);
        Settle();
        proxy.NearSmartObjectsList(observer->id, ids, distances);
        return ids;
    }

    Ref<SmartObject> AddSmartObject(Vector3 offset)
    {
        const auto object = New<SmartObject>("Crate", "Cover", 1.0f, nullptr, offset);
        world->AddSmartObject(object);
        return object;
    }

    // The proxy belongs to the world; this is a plain reference to it.
    AiThreadDecorator& proxy = *world->proxy;
    Ref<Agent> observer = SpawnBody({});
    Ids ids;
    std::vector<float> distances;
};

TEST_F(SensorWorkerTest, AnswersEqualRequestsOnceAtTheEndOfTheNextTick)
{
    const Ids& sights = RecordAnswers(*observer, COMPUTE_VISION);
    const Ids& sounds = RecordAnswers(*observer, COMPUTE_AUDIO);
    proxy.ComputeVision(*observer);
    // An equal request that is still waiting is merged with the first, so these two yield one
    // answer.
    proxy.ComputeVision(*observer);
    proxy.ComputeAudition(*observer);
    Tick();
    // The answers to the first tick's requests arrive during the second tick. The request made in
    // between is a new one and is answered in the third, giving 2 vision answers and 1 for
    // hearing.
    EXPECT_TRUE(sights.empty());

    proxy.ComputeVision(*observer);
    Tick();
    EXPECT_EQ(sights.size(), 1u);
    Tick();
    EXPECT_EQ(sights.size(), 2u);
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(SensorWorkerTest, MovesAgentsBeforeItAnswers)
{
    const Ref<Agent> other = SpawnBody({0, 0, -5});
    Settle();
    // The question is queued while the other agent is still behind the observer, and the move
    // follows. The answer must reflect the new position in front.
    proxy.ComputeVision(*observer);
    Place(*other, {0, 0, 5});
    EXPECT_EQ(Look(), Ids{other->id});
}

TEST_F(SensorWorkerTest, CountsRegistrationsOfOneCallback)
{
    int calls = 0;
    const AiThreadDecorator::AnswerCallback count{observer.Get(), [&](uint32_t) { ++calls; }};
    proxy.RegisterMessageCallback(*observer, COMPUTE_VISION, count);
    proxy.RegisterMessageCallback(*observer, COMPUTE_VISION, count);
    Look();
    proxy.RemoveMessageCallback(*observer, COMPUTE_VISION, count);
    Look();
    // Registered twice, the callback runs twice for the first look. One removal takes away one
    // registration, so the second look adds one call: 2 + 1 = 3.
    EXPECT_EQ(calls, 3);
}

TEST_F(SensorWorkerTest, SkipsAQuestionThatItLacksThePropertiesFor)
{
    // This agent has no vision registered, so its question is dropped without an answer.
    const Ref<Agent> blind = SpawnBody({});
    const Ids& answers = RecordAnswers(*blind, COMPUTE_VISION);
    proxy.ComputeVision(*blind);
    Settle();
    EXPECT_TRUE(answers.empty());
}

TEST_F(SensorWorkerTest, SkipsTheTypesThatNoOperationHandles)
{
    std::vector<const Ids*> unanswered;
    for (const MessageType type :
         {SYNC_POLYGON, UNSYNC_POLYGON, COMPUTE_NAVMESH, EXIT_NAVMESH, ENTER_NAVMESH, UNSET_ACTIVE, UNSET_PASSIVE}) {
        // Pointers to the lists are kept while more are made, so RecordAnswers must return
        // references that stay valid.
        unanswered.push_back(&RecordAnswers(*observer, type));
    }
    const Ids& sights = RecordAnswers(*observer, COMPUTE_VISION);
    const Ref<Agent> other = SpawnBody({0, 0, 5});
    // Unhandled requests stand before and after the vision request, to show that they neither
    // block it nor get an answer themselves.
    proxy.ComputeNavMesh(*observer);
    proxy.ComputeVision(*observer);
    proxy.ComputeNavMesh(*other);
    Settle();
    EXPECT_EQ(sights, Ids{0});
    for (const Ids* answers : unanswered) {
        EXPECT_TRUE(answers->empty());
    }

    proxy.ComputeNavMesh(*observer);
    EXPECT_EQ(Look(), Ids{other->id}) << "the worker goes on after a skipped request";
}

TEST_F(SensorWorkerTest, DeliversNothingOnceACallbackHasDisposedTheWorld)
{
    // The vision callback disposes the world while the hearing answer is still to be delivered;
    // that answer must then be discarded.
    proxy.RegisterMessageCallback(*observer, COMPUTE_VISION, {observer.Get(), [&](uint32_t) { world->Dispose(); }});
    const Ids& sounds = RecordAnswers(*observer, COMPUTE_AUDIO);
    proxy.ComputeVision(*observer);
    proxy.ComputeAudition(*observer);
    Settle();
    EXPECT_FALSE(proxy.IsAlive());
    EXPECT_TRUE(sounds.empty());
}

TEST_F(SensorWorkerTest, KeepsRequestsThatComeBeforeItsStart)
{
    const auto late = New<AiThreadDecorator>(64.0f);
    int answers = 0;
    late->RegisterMessageCallback(*observer, COMPUTE_SMARTOBJECT, {observer.Get(), [&](uint32_t) { ++answers; }});
    late->RegisterSmartObjectInteractor(*observer, 1);
    late->TryUpdateAgent(*observer);
    late->ComputeSmartObjects(*observer);
    // This update comes before the worker has started. The request has to survive it and be
    // answered once by the update after Start.
    late->Update();
    late->Start();
    late->Update();
    EXPECT_EQ(answers, 1);
}

TEST_F(SensorWorkerTest, RunsFreelyBesideAWorldThatKeepsChanging)
{
    // Without lock step the worker runs at its own pace beside the test thread, so answers inside
    // the loop are not predictable and nothing is checked there. The loop adds and removes agents,
    // objects and rooms while questions about them are under way.
    Global<Scheduler>().isLockStep = false;
    for (int round = 0; round < 200; ++round) {
        const Ref<Agent> passer = SpawnBody({round % 7, 0, 5});
        const Ref<SmartObject> object = AddSmartObject({1, 0, 0});
        const auto room = New<EnvironmentRoom>(Vector3(-20), Vector3(40), world);
        room->occluder = MakeWall();
        world->roomManager->AddRoom(room);
        world->AddPheromone(New<Pheromone>(round, Vector3(0, 0, 1), 1.0f, 0.0f, 0.0f, 0.1f, 0.0f), 0);
        proxy.ComputeEnvironementRoom(*observer);
        proxy.ComputeVision(*observer);
        proxy.ComputePheromone(*observer);
        proxy.ComputeSmartObjects(*observer);
        Tick();
        proxy.NearAgentsList(observer->id, ids, distances);
        world->roomManager->RemoveRoom(room);
        world->RemoveSmartObject(*object);
        world->RemoveAgent(*passer);
    }

    const Ref<Agent> last = SpawnBody({0, 0, 8});
    // The worker may still be busy with earlier rounds, so the look is repeated until it shows
    // just the last agent. The final look leaves its result in ids for the check below.
    Testing::Eventually([&] { return Look() == Ids{last->id}; }, [] { std::this_thread::yield(); });
    EXPECT_EQ(ids, Ids{last->id});
}

TEST_F(SensorWorkerTest, SeesWhatLiesInItsCone)
{
    struct Case
    {
        const char* what;
        Vector3 position;
        Shape shape;
        bool isSeen;
    };
    // Spheres have radius 3 and are judged by their centre against the side edges: at depth 5, x =
    // 4.9 is in and 5.1 is out. For range the radius counts: 12.9 - 3 = 9.9 lies within 10, but
    // (9, 0, 10) is about 13.5 away and 10.5 is too far. Boxes of edge 2 are tested by extent:
    // centred at x = 6 the corner (5, 6) is inside the wedge, at x = 8 the nearest corner (7, 6)
    // is not.
    for (const auto& [what, position, shape, isSeen] : {
             Case{"sphere inside the edge", {4.9f, 0, 5}, Shape::SPHERE, true},
             Case{"sphere outside the edge", {5.1f, 0, 5}, Shape::SPHERE, false},
             Case{"sphere behind", {0, 0, -5}, Shape::SPHERE, false},
             Case{"large sphere reaching into range", {0, 0, 12.9f}, Shape::SPHERE, true},
             Case{"sphere out of range", {9, 0, 10}, Shape::SPHERE, false},
             Case{"box across the right plane", {6, 0, 5}, Shape::BOX, true},
             Case{"box across the left plane", {-6, 0, 5}, Shape::BOX, true},
             Case{"box beside the wedge", {8, 0, 5}, Shape::BOX, false},
             Case{"box behind", {0, 0, -2}, Shape::BOX, false},
             Case{"box past the far plane", {0, 0, 11.2f}, Shape::BOX, false},
             Case{"lost position", {NAN, 0, 5}, Shape::SPHERE, false},
             Case{"beyond any octree", {1e30f, 0, 5}, Shape::SPHERE, false},
         }) {
        const Ref<Agent> other = shape == Shape::BOX ? SpawnBox(position, Vector3(2)) : SpawnBody(position, 3);
        EXPECT_EQ(Look(), isSeen ? Ids{other->id} : Ids()) << what;
        // Each case has to leave no agent behind, or the next one would see it too.
        world->RemoveAgent(*other);
    }
}

TEST_F(SensorWorkerTest, ListsTheNearestFirstAndOfEqualsTheLater)
{
    const Ref<Agent> far = SpawnBody({0, 0, 8});
    const Ref<Agent> first = SpawnBody({3, 0, 4});
    const Ref<Agent> second = SpawnBody({-3, 0, 4});
    // Both (3, 0, 4) and (-3, 0, 4) are 5 away; of the two, the agent spawned later is listed
    // first.
    EXPECT_EQ(Look(), (Ids{second->id, first->id, far->id}));
    EXPECT_EQ(distances, (std::vector<float>{5, 5, 8}));
}

TEST_F(SensorWorkerTest, ShowsAnAgentWhileItIsSyncedMoreOftenThanUnsynced)
{
    const Ref<Agent> other = SpawnBody({0, 0, 5});
    Settle();
    proxy.SyncVisualAgent(*other);
    proxy.UnsyncVisualAgent(*other);
    // One sync and one unsync cancel out, so the agent is as visible as after spawning. One more
    // unsync hides it, and the later move must not bring it back.
    EXPECT_EQ(Look().size(), 1u);
    proxy.UnsyncVisualAgent(*other);
    Place(*other, {0, 0, 6});
    EXPECT_TRUE(Look().empty());
}

TEST_F(SensorWorkerTest, TurnsTheWedgeOfAnObserverThatCannotBeSeenItself)
{
    const Ref<Agent> box = SpawnBox({0, 0, 5}, Math::ONE);
    // Hiding the observer from others must not stop its own view from following its position and
    // rotation, as the half turn shows.
    proxy.UnsyncVisualAgent(*observer);
    EXPECT_EQ(Look(), Ids{box->id});
    Place(*observer, {}, 180);
    EXPECT_TRUE(Look().empty());
}

TEST_F(SensorWorkerTest, BlocksSightByTheOccluderOfTheObserversRoom)
{
    const Ref<Agent> behindWall = SpawnBody({0, 0, 6});
    const Ref<Agent> offTheMap = SpawnBody({0, 0, 10.2f});
    world->SetOccluder(MakeWall());
    // The wall hides the agent at 6. The one at 10.2 lies beyond the occluder's map and is not
    // blocked by it.
    EXPECT_EQ(Look(), Ids{offTheMap->id});

    const auto room = New<EnvironmentRoom>(Vector3(-1), Vector3(2), world);
    world->roomManager->AddRoom(room);
    proxy.ComputeEnvironementRoom(*observer);
    // Once the observer is in a room, that room's occluder counts in place of the world's. This
    // room has none yet, so both agents are seen.
    EXPECT_EQ(Look(), (Ids{behindWall->id, offTheMap->id}));

    room->occluder = MakeWall();
    // The room is added again to pass its new occluder on to the worker.
    world->roomManager->AddRoom(room);
    EXPECT_TRUE(Look().empty());

    world->roomManager->RemoveRoom(room);
    EXPECT_EQ(Look(), Ids{offTheMap->id});
}

TEST_F(SensorWorkerTest, AnswersOnlyWhenAnAgentEntersARoom)
{
    const auto west = New<EnvironmentRoom>(Vector3(-2), Vector3(4), world);
    const auto east = New<EnvironmentRoom>(Vector3(2, -2, -2), Vector3(4), world);
    world->roomManager->AddRoom(west);
    world->roomManager->AddRoom(east);
    const Ids& rooms = RecordAnswers(*observer, COMPUTE_ROOM);
    // West covers x from -2 to 2 and east from 2 to 6. The step to 1 stays in west and 20 is in no
    // room, so neither is answered; coming back to 3 counts as entering east again.
    for (const float x : {0.0f, 1.0f, 2.2f, 20.0f, 3.0f}) {
        Place(*observer, {x, 0, 0});
        proxy.ComputeEnvironementRoom(*observer);
        Settle();
    }
    EXPECT_EQ(rooms, (Ids{west->id, east->id, east->id}));
}

TEST_F(SensorWorkerTest, ReachesSmartObjectsAsTheyComeMoveAndGo)
{
    const Ref<SmartObject> touching = AddSmartObject({3, 0, 0});
    const Ref<SmartObject> near = AddSmartObject({0, 0, 2});
    EXPECT_EQ(Reach(), Ids{near->id});
    // Distances of smart objects are squared: an offset of 2 gives 4. Those of seen agents are
    // plain.
    EXPECT_EQ(distances, std::vector<float>{4});

    touching->SetPosition({-2, 0, 0}, Math::IDENTITY);
    EXPECT_EQ(Reach(), (Ids{touching->id, near->id}));

    // Taken and put down again within one tick.
    near->SetPosition({}, Math::IDENTITY);
    // The move that follows the removal must bring the object back, so the order of these calls
    // matters.
    proxy.RemoveSmartObject(*near);
    near->SetPosition({}, Math::IDENTITY);
    world->RemoveSmartObject(*touching);
    EXPECT_EQ(Reach(), Ids{near->id});
}

TEST_F(SensorWorkerTest, CountsTheActiveCharactersThatCoverAPassiveAgent)
{
    const Ref<Agent> sleeper = SpawnBody({});
    const Ref<Agent> second = SpawnBody({});
    const Ids& counts = RecordAnswers(*sleeper, COMPUTE_ACTIVATION);
    proxy.RegisterActivation(*sleeper, {.frustumSize = 2});
    proxy.RegisterActivation(*observer, {.activeCharacter = true, .frustumSize = 10});
    proxy.RegisterActivation(*second, {.activeCharacter = true, .frustumSize = 10});
    const auto walk = [&](Agent& agent, float x) {
        Place(agent, {x, 0, 0});
        proxy.ComputeActivation(agent);
        Settle();
    };

    // Half of 10 plus half of 2 is 6, so an active character covers the sleeper at 5.5 and not at
    // 6.5.
    walk(*observer, 5.5f);
    walk(*second, 0);
    walk(*observer, 6.5f);
    walk(*second, 1);
    // The first cover wakes the sleeper with 1. The second character joining, the first leaving
    // and the second moving while still covering give no further answer; 0 comes when the last one
    // leaves.
    EXPECT_EQ(counts, Ids{1});
    walk(*second, 6.5f);
    EXPECT_EQ(counts, (Ids{1, 0}));

    // Registered again while covered, it is woken again and can still fall asleep.
    walk(*second, 0);
    proxy.RegisterActivation(*sleeper, {.frustumSize = 2});
    walk(*second, 0);
    walk(*second, 9);
    // The return of the second character adds 1, the walk after the new registration adds 1 again,
    // and leaving to 9 adds 0.
    EXPECT_EQ(counts, (Ids{1, 0, 1, 1, 0}));
}

} // namespace
} // namespace Quillon
