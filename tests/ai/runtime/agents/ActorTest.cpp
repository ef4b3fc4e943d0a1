/*
 * Drives one actor by hand and counts the arrivals and finished turns it reports. Update does the
 * motion and StartUpdate reports its end, so the tests call them apart to look at the time
 * between.
 */
#include "ai/runtime/agents/Engine.h"
#include "support/ai/WorldTest.h"

namespace Quillon {

namespace {

class ActorTest : public WorldTest
{
protected:
    static constexpr float FPS = 30;

    ActorTest()
    {
        actor->engine = New<Engine>();
        actor->engine->maxAngularSpeed = 180;
        actor->engine->angularSpeed = 180;
        actor->destinationReached.Bind({actor.Get(), [this](Actor&) { ++arrivals; }});
        actor->completeLookAt.Bind({actor.Get(), [this](Actor&) { ++lookAts; }});
    }

    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            actor->Update(FPS);
        }
    }

    const Ref<Actor> actor = MakeAgent()->actor;
    int arrivals = 0;
    int lookAts = 0;
};

TEST_F(ActorTest, ArrivesAtTheNextTickUnlessAlreadyThere)
{
    // The target is 1 away and the tolerance is 1, so the arrival is told inside the call.
    actor->MoveTo({0, 0, 1}, 1);
    EXPECT_EQ(arrivals, 1);

    actor->engine->speed = 3;
    actor->MoveTo({0, 0, 1}, Vector3(0, 0, 9), 0.001f);
    // Speed 3 at 30 frames a second is 0.1 a frame, so ten frames cover the whole unit.
    Frames(10);
    EXPECT_NEAR(actor->sceneObject->transform.Position().z, 1, 1e-4);
    EXPECT_EQ(arrivals, 1);
    actor->StartUpdate();
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(lookAts, 0);
}

TEST_F(ActorTest, TurnsAtItsAngularSpeed)
{
    actor->engine->lockOnXZPlane = true;
    actor->engine->syncAngle = true;
    actor->LookAt({5, 0, 0});
    // 180 degrees a second is 6 a frame: 14 frames give 84, and the 15th completes 90.
    Frames(14);
    actor->StartUpdate();
    EXPECT_NEAR(actor->sceneObject->transform.EulerAngles().y, 84, 0.1);
    EXPECT_NEAR(actor->engine->angle, 3, 0.1);
    EXPECT_EQ(lookAts, 0);

    Frames(1);
    actor->StartUpdate();
    EXPECT_EQ(lookAts, 1);
    EXPECT_FALSE(actor->LookingAt());
}

TEST_F(ActorTest, ANewOrderDropsTheUnreportedEndOfTheLast)
{
    actor->engine->speed = 3;
    actor->MoveTo({0, 0, 0.1f}, Vector3(0, 0, 9), 0.001f);
    actor->LookAt({0, 0, 9});
    Frames(1);

    // Both first orders are done by now but not yet reported, and StartUpdate must not credit
    // their end to the new ones.
    actor->MoveTo({0, 0, 5}, 0.001f);
    actor->LookAt({9, 0, 0});
    actor->StartUpdate();
    EXPECT_EQ(arrivals + lookAts, 0);
    EXPECT_TRUE(actor->IsMoving());
}

} // namespace

} // namespace Quillon
