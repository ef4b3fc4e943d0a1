/*
 * Taps points of the world through a camera with a raycaster and counts the clicks that reach a
 * handler on the collider's object. A point is projected to the screen, pressed in one frame and
 * released in the next.
 */
#include "engine/physics/PhysicsRaycaster.h"

#include "engine/input/Input.h"
#include "engine/physics/colliders/PrimitiveColliders.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/events/EventSystem.h"
#include "support/engine/EngineTest.h"

namespace Testing {
namespace {

class ClickCounter final : public Component, public PressHandler
{
    DECLARE_TYPE(ClickCounter, Component);

public:
    void OnPointerClick(const PointerEvent& event) override { ++clicks; }

    int clicks = 0;
};

using PhysicsRaycasterTest = EngineTest;

TEST_F(PhysicsRaycasterTest, ATapReachesAColliderThatAnEnabledCameraSees)
{
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.Owner().AddComponent<PhysicsRaycaster>();
    SceneObject& soldier = SceneObject::Create("Soldier");
    soldier.transform.SetPosition({2, 1, 10});
    soldier.AddComponent<CapsuleCollider>();
    const ClickCounter& counter = soldier.AddComponent<ClickCounter>();
    const auto clicksAfterTapOn = [&](Vector3 point) {
        Global<Input>().PostMouseMove(Vector2(camera.WorldToScreenPoint(point)));
        Global<Input>().PostPress(MouseButton::LEFT);
        RunFrames();
        Global<Input>().PostRelease(MouseButton::LEFT);
        RunFrames();
        return counter.clicks;
    };

    // The capsule reaches 1 up and 0.5 sideways from its centre, so 0.8 above it hits and 0.7
    // beside it misses. The counter is not reset: 1 in the later checks means that no further tap
    // arrived.
    EXPECT_EQ(clicksAfterTapOn({2, 1.8f, 10}), 1);
    EXPECT_EQ(clicksAfterTapOn({2.7f, 1, 10}), 1);
    camera.cullingMask = LayerMask::Named({"Ground"});
    EXPECT_EQ(clicksAfterTapOn({2, 1, 10}), 1);
    // The mask is restored so that the disabled camera is tested alone.
    camera.cullingMask = LayerMask::EVERYTHING;
    camera.SetEnabled(false);
    EXPECT_EQ(clicksAfterTapOn({2, 1, 10}), 1);
}

} // namespace
} // namespace Testing
