/*
 * Drives the battle camera with soldier positions written by hand and checks its framing, its
 * swing between anchors, its scripted moves, its shakes and its way back from an order's
 * cinematic. The fixture builds the camera object, its two anchors and its margins in code, then
 * activates the object and the view. Tests hand over positions or requests, let frames run so that
 * the camera settles, and read the result from the camera's transform or through AllInPicture.
 * Requests go through the shared camera model and the battle services, not straight to the view.
 */
#include "game/ui/cameras/BattleCameraView.h"
#include "base/math/Rotation.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/cameras/CameraIgnoreAgentModel.h"
#include "game/data/cameras/CameraModel.h"
#include "game/presentation/registries/CameraCommands.h"
#include "support/game/GameTest.h"

#include <cmath>

namespace Testing {
namespace {

using Positions = std::vector<std::pair<uint32_t, std::vector<Vector3>>>;

/// A soldier's feet and the top of its head, as the camera keeps them.
std::pair<uint32_t, std::vector<Vector3>> Soldier(uint32_t id, Vector3 feet)
{
    // Feet first, then head: both points must fit in the picture, so a soldier cut off at the neck
    // counts as out of it.
    return {id, {feet, feet + BattleCameraView::DELTA_SOLDIER_HEIGHT}};
}

/// The battle camera over an empty field, fed soldier positions by hand. It looks at the field from the south-west,
/// and swings between two anchors on either side of south.
class BattleCameraViewTest : public GameTest
{
protected:
    BattleCameraViewTest()
    {
        UseEmptyScenes();
        SceneObject& object = SceneObject::Create("BattleCamera");
        // The object stays inactive until the anchors, speeds and margins are set, so the view
        // first becomes active with its whole configuration in place.
        object.SetActive(false);
        object.transform.SetPosition(DEFAULT_POSITION);
        object.transform.SetEulerAngles({30, 20, 0});
        object.AddComponent<Camera>().fieldOfView = 40;
        view = &object.AddComponent<BattleCameraView>();
        // The order matters: the first anchor, to the west, belongs to slide position 0, and the
        // last, to the east, to slide position 1.
        for (const Vector3& offset : {Vector3(-12, 18, -30), Vector3(12, 18, -30)}) {
            SceneObject& anchor = SceneObject::Create("Anchor", &object);
            anchor.transform.SetLocalPosition(offset);
            view->rotationAnchors.emplace_back(&anchor);
        }
        view->cameraSpeed = 100;
        view->minimumDistance = 5;
        for (float* margin :
             {&view->topScreenMargin, &view->bottomScreenMargin, &view->leftScreenMargin, &view->rightScreenMargin}) {
            *margin = MARGIN;
        }
        object.SetActive(true);
        RunFrames(1);
        view->SetActivate(true);
    }

    Engine::Transform& CameraTransform() const { return view->GetCamera()->Owner().transform; }

    /// Every point in the picture, with none nearer the edge than `edge` of the screen.
    bool AllInPicture(const Positions& positions, float edge = MARGIN / 2) const
    {
        for (const auto& [id, points] : positions) {
            for (const Vector3& point : points) {
                const Vector3 seen = view->GetCamera()->WorldToViewportPoint(point);
                // A point behind the camera has no positive depth and is refused whatever its x
                // and y. With the default edge of 0.05, x and y must lie between 0.05 and 0.95.
                if (seen.z <= 0 || seen.x < edge || seen.x > 1 - edge || seen.y < edge || seen.y > 1 - edge) {
                    return false;
                }
            }
        }
        return true;
    }

    static constexpr Vector3 DEFAULT_POSITION{-8, 20, -30};
    /// Of the half screen, on every side.
    static constexpr float MARGIN = 0.1f;

    Handle<BattleCameraView> view;
    CameraModel& cameras = Get<CameraModel>();
};

const Positions TWO_TEAMS = {
    Soldier(1, {-10, 0, -4}), Soldier(2, {-10, 0, 4}), Soldier(3, {-6, 0, 0}),
    Soldier(4, {10, 0, -4}),  Soldier(5, {10, 0, 4}),  Soldier(6, {6, 0, 0}),
};

TEST_F(BattleCameraViewTest, FramesEverySoldierWithinTheScreenAndLooksAtTheGround)
{
    view->SetAgentIdToWorldPositionsDictionary(TWO_TEAMS);
    RunFrames(30);
    EXPECT_TRUE(AllInPicture(TWO_TEAMS));
    // With an edge of 0.1 at least one point must fail, so it lies in the band between 0.05 and
    // 0.1. This proves the framing is tight, where a camera that merely stood far away would pass
    // the check above.
    EXPECT_FALSE(AllInPicture(TWO_TEAMS, MARGIN)) << "the outermost soldiers come near the edges";
    EXPECT_LT(CameraTransform().Forward().y, 0);

    const Positions spread = {Soldier(1, {-25, 0, -4}), Soldier(2, {25, 0, 4})};
    view->SetAgentIdToWorldPositionsDictionary(spread);
    view->SetAgentWorldPositionsDirty();
    // Both groups are centred on the origin, so the distance from the origin tells how far the
    // camera has pulled back. The soldiers' feet span 20 units in x at first and 50 afterwards.
    const float before = Math::Length(CameraTransform().Position());
    RunFrames(30);
    EXPECT_TRUE(AllInPicture(spread));
    EXPECT_GT(Math::Length(CameraTransform().Position()), before) << "a wider fight pulls the camera back";
}

TEST_F(BattleCameraViewTest, NeedsTwoSoldiersAndLeavesIgnoredOnesOutOfTheBox)
{
    view->SetAgentIdToWorldPositionsDictionary({Soldier(1, {0, 0, 0})});
    RunFrames(10);
    EXPECT_EQ(CameraTransform().Position(), DEFAULT_POSITION) << "one soldier is no fight to frame";

    const Positions withStray = {Soldier(1, {-4, 0, 0}), Soldier(2, {4, 0, 0}), Soldier(3, {60, 0, 0})};
    // Soldier 3 stands at x = 60. Counted in, it would stretch the box from 8 units to 64, and the
    // last check of this step would find it in the picture.
    Get<CameraIgnoreAgentModel>().AddIgnoreAgent(3);
    view->SetAgentIdToWorldPositionsDictionary(withStray);
    RunFrames(30);
    EXPECT_TRUE(AllInPicture({withStray[0], withStray[1]}));
    EXPECT_FALSE(AllInPicture(withStray)) << "the ignored soldier is left out";

    Get<CameraIgnoreAgentModel>().AddIgnoreAgent(1);
    Get<CameraIgnoreAgentModel>().AddIgnoreAgent(2);
    // Only the ignore list has changed, not the positions, so the view has to be told to work out
    // its box again.
    view->SetAgentWorldPositionsDirty();
    RunFrames(1);
    EXPECT_EQ(CameraTransform().Position(), DEFAULT_POSITION) << "an empty box puts the camera back at its pose";
}

TEST_F(BattleCameraViewTest, TheSlidePositionChoosesTheAnchorThatTheCameraLooksFrom)
{
    view->SetAgentIdToWorldPositionsDictionary(TWO_TEAMS);
    RunFrames(30);
    const Vector3 fromFirst = CameraTransform().Forward();
    EXPECT_GT(fromFirst.x, 0) << "the first anchor lies to the west";

    view->snappingDistance = 1;
    view->snappingSpeed = 50;
    // A drag of the pointer to the left across the whole screen.
    Global<Input>().PostMouseMove({static_cast<float>(Global<Screen>().Width()), 300});
    // The pointer is already at the right edge when the button goes down, so the move to x = 0 is
    // a drag over the full width and carries the slide from 0 to 1.
    Global<Input>().PostPress(MouseButton::LEFT);
    RunFrames(1);
    Global<Input>().PostMouseMove({0, 300});
    RunFrames(1);
    EXPECT_NEAR(view->SlidePosition(), 1.0f, 0.01f);
    Global<Input>().PostRelease(MouseButton::LEFT);
    RunFrames(30);
    // While dragging, the position may be off by a hundredth; after the release it must have
    // settled on the anchor itself.
    EXPECT_FLOAT_EQ(view->SlidePosition(), 1.0f) << "released in the last anchor's window, it stays there";
    EXPECT_LT(CameraTransform().Forward().x, 0) << "the last anchor lies to the east";
    EXPECT_TRUE(AllInPicture(TWO_TEAMS));
}

TEST_F(BattleCameraViewTest, AMoveGoesToItsTargetAndComesBackToWhereItStarted)
{
    view->SetAgentIdToWorldPositionsDictionary(TWO_TEAMS);
    RunFrames(30);
    CameraMoveConfig move;
    move.targetPosition = {6, 0, 0};
    move.offsetPosition = {0, 4, -6};
    move.lerpInDuration = 0.2f;
    move.lerpInCurve = Curve::Linear(0, 0, 1, 1);
    move.stayDuration = 0.2f;
    move.lerpOutDuration = 0.2f;
    move.lerpOutCurve = Curve::Linear(0, 0, 1, 1);
    cameras.AddCameraMoveConfig(move);
    // No frame has run since the request, so the view must change state while the request is being
    // added.
    EXPECT_EQ(view->CurrentCameraMoveState(), CameraMoveState::LERP_IN);
    ASSERT_TRUE(RunUntil([&] { return view->CurrentCameraMoveState() == CameraMoveState::STAY; }));
    // The state turns to STAY at the end of the way in; one more frame lets the camera be placed
    // for the stay. Target (6, 0, 0) plus offset (0, 4, -6) gives the expected (6, 4, -6).
    RunFrames(1);
    EXPECT_LT(Math::Distance(CameraTransform().Position(), Vector3(6, 4, -6)), 0.01f);

    // Sent during the stay. Had it been queued or accepted, the camera would head for x = -50
    // instead of returning to the teams.
    cameras.AddCameraMoveConfig(CameraMoveConfig{.targetPosition = {-50, 0, 0}});
    ASSERT_TRUE(RunUntil([&] { return view->CurrentCameraMoveState() == CameraMoveState::NONE; }));
    EXPECT_TRUE(AllInPicture(TWO_TEAMS)) << "the second request was dropped, and the framing took over again";

    cameras.AddCameraMoveConfig(CameraMoveConfig{.targetPosition = {0, 0, 0}, .lerpInDuration = 0.1f});
    // Taken before a frame has run, so this is the place the move sets out from.
    const Vector3 start = CameraTransform().Position();
    ASSERT_TRUE(RunUntil([&] { return view->CurrentCameraMoveState() == CameraMoveState::NONE; }));
    EXPECT_LT(Math::Distance(CameraTransform().Position(), start), 0.5f) << "no stay and no way out end the move";
}

TEST_F(BattleCameraViewTest, AStrongerShakeTakesOverAndAWeakerOneWaits)
{
    view->SetAgentIdToWorldPositionsDictionary(TWO_TEAMS);
    // The curve runs from 1 to 1, so a shake keeps its full strength until its end and does not
    // fade.
    view->shakeStrenghOverTime = Curve::Linear(0, 1, 1, 1);
    RunFrames(30);
    cameras.AddCameraShakeConfig({.intensity = 2, .duration = 0.3f, .loopCount = 2});
    EXPECT_TRUE(view->IsCameraShaking());
    cameras.AddCameraShakeConfig({.intensity = 1, .duration = 2, .loopCount = 1});
    RunFrames(3);
    // Both requests are counted: the running shake stays in the list until it has ended, next to
    // the one that waits.
    EXPECT_EQ(cameras.cameraShakeConfigs.size(), 2u) << "the weaker one waits in the queue";

    // The duration of 0.3 s covers both loops together. If each loop took 0.3 s, the stronger
    // shake would still be running here and the list would hold two entries.
    RunSeconds(0.4);
    EXPECT_TRUE(view->IsCameraShaking()) << "the weaker one runs once the stronger has ended";
    EXPECT_EQ(cameras.cameraShakeConfigs.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return !view->IsCameraShaking(); }, 5));
    EXPECT_TRUE(cameras.cameraShakeConfigs.empty());
    RunFrames(30);
    EXPECT_TRUE(AllInPicture(TWO_TEAMS));
}

TEST_F(BattleCameraViewTest, TheWayBackFromAnOrdersCinematicEndsAtTheFramingAndResumesTheBattleOnce)
{
    view->SetAgentIdToWorldPositionsDictionary(TWO_TEAMS);
    view->orderCinematicPositionTransitionOutCurve = Curve::Linear(0, 0, 1, 1);
    view->orderCinematicTransitionOutDuration = 0.3f;
    RunFrames(30);
    auto& pause = Get<BattlePauseService>();
    // One source is held by the battle pause and a second by the order. The count must fall from 2
    // to 1, which shows that the camera gives back the order's source and leaves the other alone.
    pause.PauseBattle();
    Get<BattleCinematicService>().orderCinematicPause.Take(pause);
    SceneObject& effect = SceneObject::Create("OrderEffect");
    effect.transform.SetPosition({0, 0, 20});
    Get<BattleCinematicService>().orderCinematicCameraStopped.Execute(effect.transform, false);
    // No frame lies between the event and this check, so the view must place the camera within the
    // event, 2 units above the effect at (0, 0, 20).
    EXPECT_EQ(CameraTransform().Position(), Vector3(0, 2, 20)) << "the way back starts over the order's effect";
    ASSERT_TRUE(RunUntil([&] { return !view->IsOrderTransitionOut(); }));
    EXPECT_EQ(pause.PauseSourceCount(), 1) << "the order's source is given back, and no other";
    // Further frames would bring out a second release, which would take the count to 0.
    RunFrames(5);
    EXPECT_EQ(pause.PauseSourceCount(), 1);
}

} // namespace
} // namespace Testing
