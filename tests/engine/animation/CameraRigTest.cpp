/*
 * Runs virtual cameras through a brain and checks the picture that reaches the output object. Each
 * test places shots, lets frames pass and reads the output's transform, since the brain writes the
 * chosen or blended shot there. The tests cover the choice and blending of shots, and the stages
 * added to a shot's object that move, aim or shake it. Changes to a shot or a target show after
 * the next frames have run.
 */
#include "engine/animation/rig/CameraBrain.h"
#include "engine/animation/rig/CameraStages.h"
#include "engine/animation/rig/DollyPath.h"
#include "engine/animation/rig/NoiseProfile.h"
#include "engine/animation/rig/VirtualCamera.h"
#include "engine/render/scene/Camera.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Near.h"

namespace Testing {
namespace {

// The members are initialised in the order of their declaration, so the output object must come
// before the components and the view taken from it.
class CameraRig : public EngineTest
{
protected:
    static VirtualCamera& AddShot(Vector3 position, Vector3 angles = {})
    {
        SceneObject& object = SceneObject::Create("Shot");
        object.transform.SetPosition(position);
        object.transform.SetEulerAngles(angles);
        return object.AddComponent<VirtualCamera>();
    }

    SceneObject& output = SceneObject::Create("Output");
    Camera& camera = output.AddComponent<Camera>();
    CameraBrain& brain = output.AddComponent<CameraBrain>();
    Transform& view = output.transform;
};

TEST_F(CameraRig, TheBrainBlendsWithTheBlendInForceWhenItNextRunsAndKeepsTheHorizonLevel)
{
    VirtualCamera& first = AddShot({10, 0, 0}, {40, 0, 0});
    RunFrames();
    EXPECT_TRUE(Near(view.Position(), {10, 0, 0}));

    first.SetEnabled(false);
    AddShot({20, 0, 0}, {40, 120, 0}).fieldOfView = 20;
    brain.defaultBlend = {BlendStyle::CUSTOM, 2, Curve::Linear(0, 0, 1, 0.5f)};
    RunFrames();
    // A blend keeps the style it started with, so this change waits for the next switch.
    brain.defaultBlend = {BlendStyle::CUT};
    RunSeconds(1);
    // After 1 of 2 seconds the curve, which ends at 0.5, stands at 0.25: a quarter of the way from
    // 10 to 20. The field of view likewise goes from 60 towards 20 and reads 50.
    EXPECT_TRUE(Near(view.Position(), {12.5f, 0, 0}, 0.15f));
    EXPECT_NEAR(camera.fieldOfView, 50, 0.6f);
    EXPECT_NEAR(view.Right().y, 0, 1e-4f);

    // Both shots have the same priority, so the one enabled last takes over, now with a cut.
    first.SetEnabled(true);
    RunFrames();
    EXPECT_TRUE(Near(view.Position(), {10, 0, 0}));
    EXPECT_FALSE(brain.IsBlending());
}

TEST_F(CameraRig, ThePictureNeverJumpsWhenBlendsAreInterruptedOrCamerasGo)
{
    VirtualCamera& home = AddShot({0, 0, 0});
    RunFrames();
    VirtualCamera& away = AddShot({10, 0, 0});
    away.priority = 20;
    home.SetEnabled(false);
    // Enabling home again makes it the latest, yet away keeps the picture through its higher
    // priority.
    home.SetEnabled(true);
    RunSeconds(1);
    const Vector3 midway = view.Position();
    EXPECT_TRUE(Near(midway, {5, 0, 0}, 0.3f));

    away.Owner().DestroyNow();
    RunFrames();
    // The blend home starts from the picture as it was when away vanished, not from away's own
    // place.
    EXPECT_TRUE(Near(view.Position(), midway, 0.3f));
    RunSeconds(2);
    EXPECT_TRUE(Near(view.Position(), Math::ZERO));

    home.SetEnabled(false);
    home.GetTransform().SetPosition(Math::ONE);
    RunFrames();
    // With no shot left, the picture holds still and does not follow the disabled camera.
    EXPECT_TRUE(Near(view.Position(), Math::ZERO));
}

TEST_F(CameraRig, ADollyRidesItsPathWhileTheComposerAims)
{
    DollyPath& path = SceneObject::Create("Path").AddComponent<DollyPath>();
    path.GetTransform().SetPosition({0, 0, -10});
    path.waypoints = {{{-10, 0, 0}}, {{0, 0, 0}}, {{10, 0, 0}}};
    VirtualCamera& shot = AddShot({});
    shot.lookAt = &SceneObject::Create("Target");
    shot.Owner().AddComponent<Composer>().trackedObjectOffset = {5, 3, 0};
    TrackedDolly& dolly = shot.Owner().AddComponent<TrackedDolly>();
    dolly.path = &path;
    // The position counts in waypoints: 1.5 is halfway from x = 0 to x = 10.
    dolly.pathPosition = 1.5f;
    dolly.pathOffset = {0, 3, 0};
    RunFrames();
    EXPECT_TRUE(Near(view.Position(), {5, 3, -10}));
    EXPECT_TRUE(Near(view.Forward(), Math::FORWARD));

    path.waypoints[2].position = {30, 0, 10};
    // A position past the end stops at the last waypoint, whose z of 10 cancels the -10 of the
    // path's object.
    EXPECT_TRUE(Near(path.PositionAt(9), {30, 0, 0}));
    path.waypoints = {{{0, 0, 0}, {0, 4, 0}}, {{8, 0, 0}, {0, -4, 0}}};
    // The curve's inner control points are the first waypoint plus its tangent and the second
    // minus its own, both at height 4. Halfway, each weighs 3/8, so y = 2 * 3/8 * 4 = 3.
    EXPECT_TRUE(Near(path.PositionAt(0.5f), {4, 3, -10}));
}

TEST_F(CameraRig, AFollowerSnapsAtFirstAndThenCatchesUpInItsDampingTime)
{
    VirtualCamera& shot = AddShot({});
    shot.follow = &SceneObject::Create("Target");
    FollowOffset& follower = shot.Owner().AddComponent<FollowOffset>();
    follower.offset = {0, 5, 0};
    follower.damping = 2;
    RunFrames();
    EXPECT_TRUE(Near(view.Position(), {0, 5, 0}));
    shot.follow->transform.SetPosition({10, 0, 0});
    RunSeconds(1);
    // Half the damping time closes nine tenths of the gap of 10, as a decay does that leaves a
    // hundredth after the full time.
    EXPECT_TRUE(Near(view.Position(), {9, 5, 0}, 0.1f));
}

TEST_F(CameraRig, NoiseShakesThePictureWithinItsGainAndNeverDrifts)
{
    VirtualCamera& shot = AddShot({});
    CameraNoise& noise = shot.Owner().AddComponent<CameraNoise>();
    noise.profile = New<NoiseProfile>();
    noise.profile->position = {{{0.5f, 0, 0}, 5}};
    noise.amplitudeGain = 2;
    float least = 0;
    float most = 0;
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        least = std::min(least, view.Position().x);
        most = std::max(most, view.Position().x);
    }
    // The amplitude 0.5 times the gain 2 bounds the shake at 1. The tolerance accepts peaks from
    // 0.6 to 1 on either side.
    EXPECT_NEAR(least, -0.8f, 0.2f);
    EXPECT_NEAR(most, 0.8f, 0.2f);
    // The shake goes into the picture and not into the shot's own transform, so it cannot add up
    // over the frames.
    EXPECT_EQ(shot.GetTransform().Position(), Math::ZERO);
}

} // namespace
} // namespace Testing
