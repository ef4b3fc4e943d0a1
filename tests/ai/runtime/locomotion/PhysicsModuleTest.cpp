/*
 * Lets a walker move through a rigid body in the physics engine and checks how the physics module
 * couples the two. The locomotion sets the body's velocity, halts and world pauses take it away
 * again, and contacts come back to listeners bound on the module. The fixture's walker starts in
 * the air, so gravity supplies both the fall and the contacts.
 */
#include "ai/runtime/locomotion/PhysicsModule.h"

#include "engine/loop/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/PrimitiveColliders.h"
#include "support/ai/WalkerTest.h"

namespace Quillon {
namespace {

class PhysicsModuleTest : public WalkerTest
{
protected:
    PhysicsModuleTest()
    {
        // Members are initialised before this body runs, so the walker and the module already
        // exist. The rigid body is put into the settings before the module joins the agent.
        SceneObject& object = *walker->GetActor()->sceneObject;
        object.AddComponent<SphereCollider>();
        body = &object.AddComponent<Rigidbody>();
        body->freezeRotation = true;
        physics->physicalBody->rigidBody = body;
        walker->owner->AddModule(physics);
    }

    Ref<LocomotionModule> walker = SpawnWalker({0, 3, 0});
    Ref<PhysicsModule> physics = New<PhysicsModule>(New<PhysicalBody>());
    Handle<Rigidbody> body;
};

TEST_F(PhysicsModuleTest, TheRigidBodyIsDrivenAndHaltsWithTheLocomotionAndTheWorld)
{
    walker->Restore();
    walker->MoveTo({50, 0, 0});
    Tick(5);
    EXPECT_NEAR(body->velocity.x, 4.0f, 0.01f);
    EXPECT_GT(walker->GetActor()->position.x, 0.5f);

    walker->Stop();
    RunFrames();
    // A halt of the locomotion clears the horizontal speed and leaves the fall to gravity, whereas
    // a pause of the world clears the whole velocity.
    EXPECT_EQ(body->velocity.x, 0.0f);
    EXPECT_LT(body->velocity.y, -1.0f) << "it goes on falling";

    world->Pause(Time::RealTime());
    EXPECT_EQ(body->velocity, Math::ZERO);
}

TEST_F(PhysicsModuleTest, ContactsAreForwardedOnceAndNothingRunsAfterTheAgentHasLeft)
{
    SceneObject::Create("Ground").AddComponent<BoxCollider>().size = {10, 1, 10};
    int entered = 0;
    const auto onEnter = PhysicsModule::ContactSignal::Listener::Unowned([&](auto&, auto&) { ++entered; });
    physics->BindCollisionEnter(onEnter);
    // Binding the same listener twice must count as one binding; otherwise the first contact would
    // raise the counter to 2.
    physics->BindCollisionEnter(onEnter);
    ASSERT_TRUE(RunUntil([&] { return entered > 0; }, 3));
    EXPECT_EQ(entered, 1);

    world->RemoveAgent(*walker->owner);
    Tick(2);
    // A pause would set this velocity to zero, as in the test above, if the removed agent's module
    // still listened to the world.
    body->velocity = Math::UP;
    world->Pause(Time::RealTime());
    EXPECT_EQ(body->velocity, Math::UP);
    EXPECT_FALSE(physics->HasCollisionEnter(onEnter));
}

TEST_F(PhysicsModuleTest, AnAgentWithOnlyAColliderHearsWhatFallsOnIt)
{
    const Ref<Agent> post = SpawnWalker()->owner.Lock();
    SceneObject& postObject = *post->actor->sceneObject;
    const auto shape = New<PhysicalBody>();
    shape->collider = &postObject.AddComponent<BoxCollider>();
    const auto postPhysics = New<PhysicsModule>(shape);
    post->AddModule(postPhysics);
    // This module has neither body nor collider. Binding to it must be harmless, and the listener
    // checks that the contact comes from the post.
    const auto bodiless = New<PhysicsModule>(New<PhysicalBody>());
    SpawnWalker()->owner->AddModule(bodiless);

    int heard = 0;
    const auto onEnter = PhysicsModule::ContactSignal::Listener::Unowned([&](PhysicsModule& module, auto&) {
        EXPECT_EQ(&module, postPhysics.Get());
        ++heard;
    });
    postPhysics->BindCollisionEnter(onEnter);
    bodiless->BindCollisionEnter(onEnter);
    EXPECT_TRUE(postObject.GetComponent<PhysicsModule::CollisionDetecter>());
    ASSERT_TRUE(RunUntil([&] { return heard > 0; }, 3));
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace Quillon
