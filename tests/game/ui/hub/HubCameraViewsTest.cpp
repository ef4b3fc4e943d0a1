/*
 * Drives the hub's and the menus' cameras through state changes, frames and pointer input, and
 * checks which camera is active, where the pan stands and how fast it moves. The first fixture
 * builds both cameras by hand over empty scenes; the second loads the hub's room and also reads
 * its clock. CameraModel tells the active camera, and the unlocks in PlayerProgressionModel decide
 * where the hub's camera turns. The camera tests enter the hub first and then read or drag, since
 * the view follows the current state. The static speed and hand angle rules are checked apart,
 * with plain numbers.
 */
#include "game/ui/hub/HubCameraViews.h"
#include "base/types/JsonReader.h"
#include "engine/animation/animator/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/ui/hub/HubSceneViews.h"
#include "game/ui/tutorial/TutorialElementView.h"
#include "support/engine/Taps.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

// Each position differs from the start at 0.5, so a test can tell from the number alone which sign
// the camera turned to: 0.8 is PvP, 0.65 the guild, 0.2 the event. All of them lie inside the
// bounds.
constexpr char CAMERA_FIELDS[] = R"({
    "startingPosition": 0.5, "bounds": [0.1, 0.9],
    "pvpTutorialElementKey": "hub_pvp", "guildTutorialElementKey": "hub_guild",
    "eventPosition": 0.2, "pvpPosition": 0.8, "dailyPosition": 0.35, "guildPosition": 0.65
})";

class HubCamera : public GameTest
{
protected:
    HubCamera()
    {
        UseEmptyScenes();
        // With no sign's feature unlocked, the first entry stays at the starting position; tests
        // add the unlocks that should turn the camera.
        Get<PlayerProgressionModel>().playerUnlockables = {UnlockableType::NORMAL};

        SceneObject& object = SceneObject::Create("HubCamera");
        _hubCamera = &object;
        // The object sleeps while it is put together, so the view wakes with its camera, its
        // animator's controller and its fields already in place.
        object.SetActive(false);
        object.AddComponent<Camera>();
        object.AddComponent<Animator>().SetController(Resources::Load<AnimatorController>("Animations/Hub/HubCamera"));
        JsonReader().Read(object.AddComponent<HubCameraView>(), Json::Parse(CAMERA_FIELDS));
        object.SetActive(true);

        SceneObject& menu = SceneObject::Create("MenuCamera");
        menu.AddComponent<Camera>();
        menu.AddComponent<MenuCameraView>();
        RunFrames(2);
    }

    HubCameraView& view() const { return _hubCamera->RequireComponent<HubCameraView>(); }
    Camera& HubCameraCamera() const { return _hubCamera->RequireComponent<Camera>(); }
    // The speed is read from the animator's parameter, so the tests see what drives the pan
    // animation itself.
    float Speed() const { return _hubCamera->RequireComponent<Animator>().GetFloat(HubCameraView::SPEED); }

    void EnterHub()
    {
        States().ChangeState<HUBState>();
        // Runs a little past the grace time, so that what a test reads or drags next falls after
        // it.
        RunSeconds(HubCameraView::GRACE_SECONDS + 0.1);
    }

    /// Drags by a share of the screen's width, leftwards when positive, and lets go.
    void Fling(float share)
    {
        // On a screen 1280 wide a share of 0.1 moves the pointer from 640 to 512. No frame runs
        // between press and release, so the caller must run time afterwards to see the camera
        // move.
        const float width = static_cast<float>(Global<Screen>().Width());
        PressAt({width / 2, 300});
        MovePointerTo({width / 2 - share * width, 300});
        ReleasePointer();
    }

    Handle<SceneObject> _hubCamera;
    CameraModel& cameras = Get<CameraModel>();
    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
};

TEST(HubCameraDrag, ADragOfATenthOfTheScreenSetsTheSpeedByTheGain)
{
    // The drag is taken as a share of the width, 128 / 1280 = 0.1, and 20 * 0.1 * 1000 = 2000. The
    // last argument turns the sign around, as does a drag the other way.
    EXPECT_FLOAT_EQ(HubCameraView::DragSpeed(20, 128, 1280, false), 2000);
    EXPECT_FLOAT_EQ(HubCameraView::DragSpeed(20, 128, 1280, true), -2000);
    EXPECT_FLOAT_EQ(HubCameraView::DragSpeed(20, -128, 1280, false), -2000);
    // A screen without width gives no speed instead of a division by zero.
    EXPECT_FLOAT_EQ(HubCameraView::DragSpeed(20, 128, 0, false), 0);
}

TEST_F(HubCamera, TheHubAndTheMenusEachTakeTheirCamera)
{
    EnterHub();
    EXPECT_EQ(cameras.ActiveCameraKind(), CameraKind::HUB);
    EXPECT_TRUE(HubCameraCamera().IsEnabled());
    EXPECT_NEAR(view().Position(), 0.5f, 1e-4f);

    States().ChangeState<PVECampaignChoiceState>();
    RunFrames(2);
    EXPECT_EQ(cameras.ActiveCameraKind(), CameraKind::MENU);
    EXPECT_FALSE(HubCameraCamera().IsEnabled());
    EXPECT_TRUE(MenuCameraView::IsMenuState(*States().CurrentState()));
    // No frame is run here, because IsMenuState judges the state it is given and not the active
    // camera.
    States().ChangeState<HUBState>();
    EXPECT_FALSE(MenuCameraView::IsMenuState(*States().CurrentState()));
}

TEST_F(HubCamera, ADragPansAndTheReleaseGlidesToAStopInsideTheBounds)
{
    EnterHub();
    const int width = Global<Screen>().Width();
    PressAt({width / 2, 300});
    MovePointerTo({width / 2 - width / 20, 300});
    // Read before a frame runs: the move itself sets the speed. On a screen 1280 wide the drag is
    // 64 pixels, a share of 0.05, which gives 1000.
    EXPECT_FLOAT_EQ(Speed(), HubCameraView::DragSpeed(20, width / 20, width, false));
    RunFrames(3);
    const float dragged = view().Position();
    EXPECT_GT(dragged, 0.5f) << "leftwards goes forward along the pan";
    ReleasePointer();
    RunSeconds(HubCameraView::GLIDE_SECONDS + 0.2);
    EXPECT_FLOAT_EQ(Speed(), 0);
    // The glide may carry the camera on from where the finger let go, but neither back nor past
    // the upper bound.
    EXPECT_GE(view().Position(), dragged);
    EXPECT_LE(view().Position(), 0.9f);
}

TEST_F(HubCamera, PastABoundItSpringsBackOntoIt)
{
    EnterHub();
    // Each pass drags rightwards over half the screen, which pans back from 0.5 towards the lower
    // bound. The limit of six ends the loop even if the camera never passes 0.1, and the assertion
    // after it reports that case.
    for (int fling = 0; fling < 6 && view().Position() >= 0.1f; ++fling) {
        const float width = static_cast<float>(Global<Screen>().Width());
        PressAt({width / 4, 300});
        MovePointerTo({width * 3 / 4, 300});
        RunFrames(2);
        ReleasePointer();
    }
    ASSERT_LT(view().Position(), 0.1f);
    // Speed falls to zero only once the spring has finished, so the position can then be compared
    // with the bound itself.
    ASSERT_TRUE(RunUntil([&] { return Speed() == 0; }, 3));
    EXPECT_FLOAT_EQ(view().Position(), 0.1f);
}

TEST_F(HubCamera, ItComesBackWhereItWasAndTurnsToWhatUnlockedMeanwhile)
{
    EnterHub();
    Fling(0.1f);
    RunSeconds(2);
    const float left = view().Position();
    // Without this the return could not be told from a fresh start at 0.5.
    ASSERT_GT(left, 0.5f);

    States().ChangeState<PVECampaignChoiceState>();
    RunFrames(2);
    EnterHub();
    EXPECT_NEAR(view().Position(), left, 1e-4f) << "not where it started";

    States().ChangeState<PVECampaignChoiceState>();
    // The guild is named first and PvP still wins, so the order of the signs decides here and not
    // the order of the list.
    player.AddPlayerUnlockables({UnlockableType::GUILD_HUB, UnlockableType::PVP});
    EnterHub();
    EXPECT_NEAR(view().Position(), 0.8f, 1e-4f) << "the PvP sign comes before the guild's";

    // HARD has no sign and is passed over, which leaves the event's position.
    player.AddPlayerUnlockables({UnlockableType::HARD, UnlockableType::EVENT_HUB});
    RunFrames(2);
    EXPECT_NEAR(view().Position(), 0.2f, 1e-4f) << "in the hub, at once, to the first that has a sign";
}

TEST_F(HubCamera, TheTutorialTurnsItToTheSignThatItPointsAtInTheHubOnly)
{
    SceneObject& object = SceneObject::Create("GuildSign");
    auto& element = object.AddComponent<TutorialElementView>();
    RunFrames(1);
    TutorialModel& tutorial = *GameAccessor::GetModel<TutorialModel>();
    // One element serves for all the keys. The new key and SetRef come before the signal, so the
    // element already carries the key when the camera is told of it.
    const auto point = [&](std::string key) {
        element.prefix = std::move(key);
        element.SetRef();
        tutorial.focusHitZoneUpdated.Execute(&element);
        RunFrames(2);
    };

    States().ChangeState<PVECampaignChoiceState>();
    point("hub_guild");
    EnterHub();
    EXPECT_NEAR(view().Position(), 0.5f, 1e-4f) << "ignored outside the hub";

    point("hub_store");
    EXPECT_NEAR(view().Position(), 0.5f, 1e-4f) << "a key of no sign";
    // The same element with a sign's key does turn the camera, so the two checks before it did not
    // pass merely because the signal went unheard.
    point("hub_guild");
    EXPECT_NEAR(view().Position(), 0.65f, 1e-4f);
}

/// The hub's room as the game loads it.
class HubRoom : public GameTest
{
protected:
    HubRoom()
    {
        UseEmptyScenes({"HUBScreen_3D"});
        States().ChangeState<HUBState>();
        // The scene arrives some time after the state change, and Find dereferences both the scene
        // and the path unchecked, so nothing may be looked up before this.
        EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("HUBScreen_3D") != nullptr; }));
        RunSeconds(0.5);
    }

    static SceneObject& Find(std::string_view path) { return *Global<Scenes>().Find("HUBScreen_3D")->Find(path); }

    static float HoursAngle() { return Find("Room/Clock/Head/Hours").transform.LocalEulerAngles().z; }
};

TEST_F(HubRoom, ItsCameraIsTheHubsAndItsClockKeepsLocalTimeWhileThePlayerIsThere)
{
    EXPECT_EQ(Get<CameraModel>().ActiveCameraKind(), CameraKind::HUB);
    const DateTime now = Time::LocalNow();
    EXPECT_NEAR(HoursAngle(), ClockView::HourHandAngle(now.Hour(), now.Minute()), 0.01f);

    States().ChangeState<PVECampaignChoiceState>();
    RunFrames(2);
    EXPECT_EQ(Get<CameraModel>().ActiveCameraKind(), CameraKind::MENU);
    const float away = HoursAngle();
    // Three hours would turn the hour hand by 90 degrees, so a clock that still ran could not go
    // unnoticed.
    RunSeconds(3 * 3600);
    EXPECT_FLOAT_EQ(HoursAngle(), away) << "the clock stands still outside the hub";

    States().ChangeState<HUBState>();
    RunFrames(2);
    const DateTime later = Time::LocalNow();
    EXPECT_NEAR(HoursAngle(), ClockView::HourHandAngle(later.Hour(), later.Minute()), 0.01f);
    EXPECT_NE(HoursAngle(), away);
}

TEST(HubClock, TheHandsShowTheHourAndTheMinute)
{
    // The hour wraps at 12 and the minutes push the hand on: 15:30 is 3 * 30 + 30 * 0.5 = 105. The
    // minute hand turns 6 degrees a minute, 30 * 6 = 180.
    EXPECT_FLOAT_EQ(ClockView::HourHandAngle(15, 30), 105);
    EXPECT_FLOAT_EQ(ClockView::MinuteHandAngle(30), 180);
    EXPECT_FLOAT_EQ(ClockView::HourHandAngle(0, 0), 0);
    EXPECT_FLOAT_EQ(ClockView::HourHandAngle(12, 0), 0);
    EXPECT_FLOAT_EQ(ClockView::MinuteHandAngle(0), 0);
}

} // namespace
} // namespace Testing
