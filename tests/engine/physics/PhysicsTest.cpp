/*
 * Checks ray and overlap queries, trigger and collision events and the motion of bodies in small
 * scenes built by hand. Objects made with Add carry a Sensor, which writes what it is told to the
 * Journal; AfterASecond simulates a second and takes the notes gathered so far, so events read as
 * one line of text in their order. Queries are made without running a frame first and must see the
 * colliders as they stand.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/Colliders2D.h"
#include "engine/physics/colliders/MeshCollider.h"
#include "engine/physics/colliders/PrimitiveColliders.h"
#include "engine/render/meshes/Mesh.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Near.h"
#include "support/framework/Journal.h"

namespace Testing {
namespace {

/// Notes "Own+Other" when another collider comes and "Own-Other" when it goes.
class Sensor final : public Component, public TriggerHandler, public CollisionHandler
{
    DECLARE_TYPE(Sensor, Component);

public:
    void OnTriggerEnter(Collider& other) override { Note("+", other); }
    void OnTriggerStay(Collider& other) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("-", other); }
    void OnCollisionStay(const Collision& collision) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { Note("-", *collision.other); }

    void OnCollisionEnter(const Collision& collision) override
    {
        impact = collision;
        Note("+", *collision.other);
    }

    int stays = 0;
    Collision impact;
    bool destroysVisitors = false;

private:
    // With destroysVisitors set, the other object is destroyed inside the callback, while events
    // of the same meeting may still be due.
    void Note(const char* sign, Collider& other) const
    {
        Journal::Note(Owner().Name() + sign + other.Owner().Name());
        if (destroysVisitors) {
            other.Owner().DestroyNow();
        }
    }
};

class PhysicsTest : public EngineTest
{
protected:
    template <class T>
    static T& Add(std::string name, Vector3 position, SceneObject* parent = nullptr)
    {
        SceneObject& object = SceneObject::Create(std::move(name), parent);
        object.transform.SetPosition(position);
        object.AddComponent<Sensor>();
        return object.AddComponent<T>();
    }

    /// A level square of 20 by 20.
    static Ref<Mesh> Floor()
    {
        const Ref<Mesh> mesh = New<Mesh>();
        mesh->AddQuad({{-10, 0, -10}}, {{-10, 0, 10}}, {{10, 0, 10}}, {{10, 0, -10}});
        return mesh;
    }

    std::string AfterASecond()
    {
        RunSeconds(1);
        return Journal::Take();
    }
};

TEST_F(PhysicsTest, RaysHitEveryShapeWhereItIsNow)
{
    const Ray down({0.25f, 500, 0}, Math::DOWN);
    const auto expectTopAt = [&](Collider& collider, float height) {
        const std::optional<RaycastHit> hit = Physics::Raycast(down);
        ASSERT_TRUE(hit) << collider.TypeName();
        EXPECT_EQ(hit->collider, &collider);
        EXPECT_TRUE(Near(hit->point, {0.25f, height, 0}, 0.005f)) << collider.TypeName();
        EXPECT_GT(hit->normal.y, 0.8f);
        // Switched off so that the ray can reach the next shape.
        collider.SetEnabled(false);
    };
    // Height of a sphere of radius 0.5 above its centre at x = 0.25, which is 0.433. The ball is
    // met at 1.433, the capsule, whose upper cap is centred at 0.5, at 0.933. The normal's y there
    // is 0.433 / 0.5 = 0.866, above the 0.8 asked for.
    const float capHeight = std::sqrt(0.25f - 0.0625f);
    expectTopAt(Add<SphereCollider>("Ball", {0, 1, 0}), 1 + capHeight);
    expectTopAt(Add<CapsuleCollider>("Pill", {}), 0.5f + capHeight);

    BoxCollider& box = Add<BoxCollider>("Box", {});
    expectTopAt(box, 0.5f);
    box.SetEnabled(true);
    // Along z the box now runs from -2.5 to 0.5. The turn about x points local -z upwards, so its
    // top is at 2.5, doubled to 5 by the scale.
    box.center = {0, 0, -1};
    box.size = {1, 1, 3};
    box.GetTransform().SetEulerAngles({90, 0, 0});
    box.GetTransform().SetLocalScale(Vector3(2));
    expectTopAt(box, 5);

    MeshCollider& floor = Add<MeshCollider>("Floor", {0, -2, 0});
    EXPECT_FALSE(Physics::Raycast(down));
    floor.SetMesh(Floor());
    expectTopAt(floor, -2);
}

TEST_F(PhysicsTest, QuestionsHonourDistanceLayersAndActivity)
{
    BoxCollider& far = Add<BoxCollider>("Far", {0, 0, 10});
    SphereCollider& near = Add<SphereCollider>("Near", {0, 0, 5});
    Add<CircleCollider2D>("Flat", {0, 0, 2});
    near.isTrigger = true;
    far.Owner().layer = Layer::Named("Ground").index;
    const LayerMask ground = LayerMask::Named({"Ground"});
    const Ray ahead({0, 0, -1}, Math::FORWARD);

    EXPECT_EQ(Physics::RaycastAll(ahead).size(), 2);
    EXPECT_EQ(Physics::Raycast(ahead)->collider, &near);
    EXPECT_EQ(Physics::Raycast(ahead, 100, ground)->collider, &far);
    // Near's surface is 5.5 from the ray's origin, just out of reach.
    EXPECT_FALSE(Physics::Raycast(ahead, 5.45f));
    // A ray that starts inside a collider passes it by.
    EXPECT_EQ(Physics::Raycast({{0, 0, 5.1f}, Math::FORWARD})->collider, &far);

    using Found = std::vector<Collider*>;
    // Order matters here: Far comes first, as it was added first, though Near is closer to the
    // centre.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 7}, 50), Found({&far, &near}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 7}, 50, ground), Found({&far}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 10}, 0.1f), Found({&far}));
    EXPECT_EQ(Physics::OverlapSphere({0.8f, 0.8f, 5}, 0.5f), Found());
    // The extents are halves: turned onto z, the box spans -2 to 6 and meets Near but not Far,
    // which begins at 9.5.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 2}, {4, 1, 1}, Math::FromEuler(0, 90, 0)), Found({&near}));

    near.Owner().SetActive(false);
    far.Owner().DestroyNow();
    EXPECT_FALSE(Physics::Raycast(ahead));
}

TEST_F(PhysicsTest, ATriggerTellsBothSidesOfComingStayingAndGoing)
{
    SphereCollider& zone = Add<SphereCollider>("Zone", {});
    zone.isTrigger = true;
    BoxCollider& crate = Add<BoxCollider>("Crate", {3, 0, 0});
    Add<BoxCollider>("Wall", {3.5f, 0, 0});
    // Crate and Wall overlap from the start, yet two solid colliders without bodies report
    // nothing.
    EXPECT_EQ(AfterASecond(), "");

    crate.GetTransform().SetPosition({0.9f, 0, 0});
    EXPECT_EQ(AfterASecond(), "Zone+Crate Crate+Zone");
    EXPECT_NEAR(zone.GetComponent<Sensor>()->stays, 49, 1);
    crate.SetEnabled(false);
    EXPECT_EQ(AfterASecond(), "Zone-Crate Crate-Zone");

    zone.GetComponent<Sensor>()->destroysVisitors = true;
    crate.SetEnabled(true);
    // Zone is told first and destroys the crate, so the crate hears nothing and no exit follows.
    EXPECT_EQ(AfterASecond(), "Zone+Crate");
}

TEST_F(PhysicsTest, FlatTriggersIgnoreDepthAndSolidColliders)
{
    BoxCollider2D& zone = Add<BoxCollider2D>("Zone", {0, 0, 30});
    zone.isTrigger = true;
    zone.size = {6, 1};
    Add<BoxCollider>("Crate", {});
    Add<CircleCollider2D>("Chip", {2, 2, -5});
    EXPECT_EQ(AfterASecond(), "");
    // The strip reaches 3 along its axis. At 45 degrees the chip's centre lies on that axis, 2.83
    // out; at -45 degrees it lies 2.83 to the side.
    zone.GetTransform().SetEulerAngles({0, 0, 45});
    EXPECT_EQ(AfterASecond(), "Zone+Chip Chip+Zone");
    zone.GetTransform().SetEulerAngles({0, 0, -45});
    EXPECT_EQ(AfterASecond(), "Zone-Chip Chip-Zone");
}

TEST_F(PhysicsTest, ABodyFallsRestsWalksAndJumpsOnABoxOrAMesh)
{
    for (const bool isMesh : {false, true}) {
        SceneObject& world = SceneObject::Create("World");
        if (isMesh) {
            Add<MeshCollider>("Ground", {}, &world).SetMesh(Floor());
        } else {
            Add<BoxCollider>("Ground", {0, -0.5f, 0}, &world).size = {20, 1, 20};
        }
        Rigidbody& body = Add<Rigidbody>("Body", {3, 1, 0}, &world);
        body.freezeRotation = true;
        // The capsule is 2 high and centred 1 above the body, so the body's origin is at its feet.
        // Ground hears of Hull, the collider's object, while the Sensor on Body hears for its
        // child.
        SceneObject::Create("Hull", &body.Owner()).AddComponent<CapsuleCollider>().center = Math::UP;
        const Sensor& sensor = *body.GetComponent<Sensor>();

        RunSeconds(2);
        const std::string landing = Journal::Take();
        EXPECT_TRUE(landing == "Body+Ground Ground+Hull" || landing == "Ground+Hull Body+Ground") << landing;
        EXPECT_TRUE(Near(body.GetTransform().Position(), {3, 0, 0}, 0.03f));
        EXPECT_TRUE(Near(sensor.impact.points.at(0).normal, Math::UP));
        // A fall of 1 unit ends at sqrt(2 * 9.81) = 4.43.
        EXPECT_NEAR(sensor.impact.relativeVelocity.y, 4.4f, 0.3f);
        EXPECT_GT(sensor.stays, 50);

        body.velocity = {2, 0, 0};
        EXPECT_EQ(AfterASecond(), "");
        EXPECT_GT(body.GetTransform().Position().x, 3.5f);
        EXPECT_TRUE(Near(body.GetTransform().Up(), Math::UP));

        // Flight at this speed lasts about 1.6 s, so the body is still in the air when it is made
        // kinematic.
        body.velocity = {0, 8, 0};
        EXPECT_NE(AfterASecond().find("Body-Ground"), std::string::npos);
        body.isKinematic = true;
        const Vector3 aloft = body.GetTransform().Position();
        RunSeconds(1);
        EXPECT_EQ(body.GetTransform().Position(), aloft);
        world.DestroyNow();
    }
}

TEST_F(PhysicsTest, AFreeBodySpinsAndPushesAnother)
{
    Rigidbody& spinner = Add<Rigidbody>("Spinner", {0, 50, 0});
    spinner.angularVelocity = {0, 90, 0};
    Rigidbody& cue = Add<SphereCollider>("Cue", {}).Owner().AddComponent<Rigidbody>();
    Rigidbody& ball = Add<SphereCollider>("Ball", {2, 0, 0}).Owner().AddComponent<Rigidbody>();
    cue.useGravity = ball.useGravity = false;
    cue.velocity = {4, 0, 0};
    ball.mass = 3;
    RunSeconds(1);
    EXPECT_TRUE(Near(spinner.GetTransform().Forward(), Math::RIGHT, 0.05f));
    // Momentum is kept: with masses 1 and 3 the sum stays at the initial 4. Moving on together
    // would give the ball 4 / 4 = 1, just above the bound below.
    EXPECT_TRUE(Near(cue.velocity + 3.0f * ball.velocity, {4, 0, 0}));
    EXPECT_GT(ball.velocity.x, 0.9f);
}

} // namespace
} // namespace Testing
