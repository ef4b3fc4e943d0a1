/*
 * Places an intruder at chosen distances from a guard with a vision module and checks what the
 * module reports. Sight callbacks append words to a shared list and each answer raises a counter;
 * the helpers tick the world and then read one of the two. A test has to call GiveEyes first,
 * because the callbacks are bound to the module it creates.
 */
#include "ai/runtime/perception/VisionModule.h"

#include "ai/runtime/agents/Engine.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "support/ai/SensorTest.h"

namespace Quillon {
namespace {

class VisionModuleTest : public SensorTest
{
protected:
    using Lines = std::vector<std::string>;

    void GiveEyes(UpdateMethod method)
    {
        const auto vision = New<Vision>();
        vision->visionSphereRadius = 10;
        vision->visionType = method;
        eyes = New<VisionModule>(vision);
        eyes->changed.Bind({eyes.Get(), [this](VisionModule&) { ++answers; }});
        eyes->onSightChanged.Bind(Note("on"));
        eyes->offSightChanged.Bind(Note("off"));
        guard->AddModule(eyes);
    }

    // Makes a callback owned by the current module, so eyes must be set before this is called. A
    // null agent is logged with " gone" added, which tells a removed agent from one that walked
    // away.
    VisionModule::SightCallback Note(std::string what)
    {
        return {eyes.Get(), [this, what](const Ref<Agent>& agent) { events.push_back(agent ? what : what + " gone"); }};
    }

    Lines EventsAt(float distance)
    {
        // The move and its answer need several ticks to come through; the log is then emptied so
        // that the next call sees new events alone.
        Place(*intruder, {0, 0, distance});
        Tick(3);
        return std::exchange(events, {});
    }

    int AnswersInAWhile()
    {
        // Settling first lets answers to earlier requests arrive before the counter is reset, so
        // the result covers just the four ticks below.
        Settle();
        answers = 0;
        Tick(4);
        return answers;
    }

    Ref<Agent> guard = SpawnBody({});
    Ref<Agent> intruder = SpawnBody({0, 0, 50});
    Ref<VisionModule> eyes;
    Lines events;
    int answers = 0;
};

TEST_F(VisionModuleTest, TellsOnceOfEachComingAndGoing)
{
    GiveEyes(UpdateMethod::ON_UPDATE);
    EXPECT_EQ(EventsAt(8), Lines{"on"});
    EXPECT_EQ(EventsAt(4), Lines());
    EXPECT_EQ(eyes->IsOnSight(*intruder), 4);
    EXPECT_EQ(EventsAt(20), Lines{"off"});
    EXPECT_EQ(eyes->IsOnSight(*intruder), -1);

    EventsAt(4);
    world->RemoveAgent(*intruder);
    // The removed agent can no longer be handed over, so the off-sight callback gets a null
    // reference and logs "off gone".
    Settle();
    EXPECT_EQ(events, Lines{"off gone"});
}

TEST_F(VisionModuleTest, TellsOfAWatchedAgentOnlyItsWatchers)
{
    GiveEyes(UpdateMethod::ON_UPDATE);
    const VisionModule::SightCallback near = Note("near");
    EXPECT_THROW(eyes->UnbindOnSight(intruder->id, near), InvalidOperationError);
    // The watch radius of 5 is narrower than the vision radius of 10. At 8 the intruder is on
    // sight but "near" stays silent, at 4 it fires, and the general "on" callback is not called
    // for a watched agent.
    eyes->BindOnSight(intruder->id, near, 5);
    eyes->BindOffSight(intruder->id, Note("lost"));

    EXPECT_EQ(EventsAt(8), Lines());
    EXPECT_EQ(eyes->IsOnSight(*intruder), 8);
    EXPECT_EQ(EventsAt(4), Lines{"near"});
    EXPECT_EQ(EventsAt(8), Lines());
    EXPECT_EQ(EventsAt(20), Lines{"lost"});

    eyes->BindOnSight(intruder->id, near);
    EXPECT_EQ(EventsAt(9), Lines{"near"});
    EventsAt(20);
    eyes->UnbindOnSight(intruder->id, near);
    EXPECT_FALSE(eyes->HasOnSight(intruder->id, near));
    EXPECT_EQ(EventsAt(4), Lines());
}

TEST_F(VisionModuleTest, AsksAtEveryTickUnlessPausedOrRemoved)
{
    GiveEyes(UpdateMethod::ON_UPDATE);
    eyes->Resume();
    EXPECT_EQ(AnswersInAWhile(), 4);
    eyes->Pause();
    EXPECT_EQ(AnswersInAWhile(), 0);
    eyes->Resume();
    EXPECT_EQ(AnswersInAWhile(), 4);
    guard->RemoveModule<VisionModule>();
    EXPECT_EQ(AnswersInAWhile(), 0);
}

TEST_F(VisionModuleTest, AsksOnTheMovesOfALocomotionModuleThatComesLater)
{
    GiveEyes(UpdateMethod::ON_MOVE);
    const auto legs = New<LocomotionModule>(New<Engine>());
    guard->AddModule(legs);
    // With ON_MOVE there are no questions until the locomotion module moves, even though that
    // module was added after the eyes.
    EXPECT_EQ(AnswersInAWhile(), 0);

    legs->Restore();
    legs->MoveTo({0, 0, 30});
    EXPECT_EQ(AnswersInAWhile(), 4);
    eyes->Pause();
    EXPECT_EQ(AnswersInAWhile(), 0);
}

TEST_F(VisionModuleTest, MayBeRemovedByItsOwnListener)
{
    GiveEyes(UpdateMethod::ON_UPDATE);
    SpawnBody({0, 0, 6});
    // The listener removes the module while it is reporting. The second body at 6 is also in view,
    // so the report has to stop cleanly: no "on" may follow for it.
    eyes->BindOnSight(intruder->id, {eyes.Get(), [this](const Ref<Agent>&) { guard->RemoveModule<VisionModule>(); }});
    EXPECT_EQ(EventsAt(3), Lines());
    EXPECT_FALSE(guard->GetModule<VisionModule>());
}

} // namespace
} // namespace Quillon
