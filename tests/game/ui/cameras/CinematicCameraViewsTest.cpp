/*
 * Checks the cameras that take over for cinematics and battles, and the fade that covers the
 * screen between shots. Tests trigger them by camera commands, by the events of
 * BattleCinematicService, by raising a state change directly, or through BattleCinematicModel for
 * the fade. They then look at which cameras are enabled, which kind the CameraModel holds as
 * active, and how far a clip or a fade has come after a given time.
 */
#include "game/ui/cameras/CinematicCameraViews.h"
#include "base/types/JsonReader.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorOverrideController.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/assets/Resources.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "game/presentation/registries/CameraCommands.h"
#include "game/ui/cameras/BattleCameraView.h"
#include "game/ui/cameras/BattleFadeView.h"
#include "support/engine/Near.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

class CinematicCameraViewsTest : public GameTest
{
protected:
    CinematicCameraViewsTest() { UseEmptyScenes(); }

    // Suits views that need nothing but a Camera. A view that also needs an Animator or fields
    // from JSON is put together by hand in its test, so that these are ready before its first
    // frame.
    template <class View>
    View& MakeCameraView(std::string name)
    {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.AddComponent<Camera>();
        auto& view = object.AddComponent<View>();
        RunFrames(1);
        return view;
    }

    static bool IsOn(const BaseCameraView& view) { return view.GetCamera()->IsEnabled(); }

    CameraModel& cameras = Get<CameraModel>();
};

TEST_F(CinematicCameraViewsTest, EachShotSwitchesOnItsOwnCameraAndOffTheBattleOnes)
{
    auto& battle = MakeCameraView<BattleCameraView>("BattleCamera");
    auto& soldier = MakeCameraView<SoldierCinematicCameraView>("SoldierCinematicCamera");
    auto& order = MakeCameraView<OrderCinematicCameraView>("OrderCinematicCamera");
    auto& duel = MakeCameraView<SoldierDuelCameraView>("DuelCamera");

    // The battle camera answers to DEFAULT, so it is on first and its going off with the soldier's
    // shot can be seen.
    GameAccessor::Execute(ActivateCameraCommand{.cameraKind = CameraKind::DEFAULT});
    EXPECT_TRUE(IsOn(battle));
    GameAccessor::Execute(ActivateCameraCommand{.cameraKind = CameraKind::SOLDIER_CINEMATIC});
    EXPECT_TRUE(IsOn(soldier));
    EXPECT_FALSE(IsOn(battle));
    EXPECT_FALSE(IsOn(order));

    // No command is executed here: the duel view listens to this trigger and activates
    // SOLDIER_DUEL, which in turn switches the soldier's camera off.
    Get<BattleCinematicService>().duelSoldierCinematicTriggered.Execute();
    EXPECT_TRUE(IsOn(duel)) << "the duel's camera switches itself on";
    EXPECT_FALSE(IsOn(soldier));
    EXPECT_EQ(cameras.ActiveCameraKind(), CameraKind::SOLDIER_DUEL);
}

TEST_F(CinematicCameraViewsTest, TheIntroCameraFollowsTheIntrosOwnClipEachTimeItStarts)
{
    SceneObject& object = SceneObject::Create("IntroCamera");
    object.AddComponent<Camera>();
    // The animator and its controller are in place before the view is added, since the view works
    // by replacing a clip of that controller.
    auto& animator = object.AddComponent<Animator>();
    animator.SetController(Resources::Require<AnimatorController>("Animations/Cinematics/IntroCamera"));
    object.AddComponent<CinematicCameraView>();
    // The frame run inside this call is also the first one for the intro view added just above.
    MakeCameraView<BattleCameraView>("BattleCamera");
    // The trigger carries only a number. Key 7 leads through this entry to the HarbourLanding
    // configuration, from which the camera clip is found.
    GameAccessor::GetModel<ArenaConfigModel>()->cinematicsById.Set(7, CinematicConfig{.configId = "HarbourLanding"});
    BattleCinematicService& cinematics = Get<BattleCinematicService>();

    // The second round meets an animator that has already played the clip. Reaching the same
    // position after the same three seconds shows that the clip starts afresh and does not run on
    // from where it was.
    for (const int launch : {1, 2}) {
        SCOPED_TRACE(launch);
        // Leaves the CINEMATIC kind of the round before, so that the check below can only pass
        // through this round's trigger.
        GameAccessor::Execute(ActivateCameraCommand{.cameraKind = CameraKind::DEFAULT});
        cinematics.soldiersIntroCinematicTriggered.Execute({.cinematicKey = 7});
        EXPECT_EQ(cameras.ActiveCameraKind(), CameraKind::CINEMATIC);
        // The cast gives null if the animator still has the plain controller set above, and the
        // assertion then ends the test before the pointer is used.
        const auto* overrides = dynamic_cast<const AnimatorOverrideController*>(animator.Controller().Get());
        ASSERT_TRUE(overrides);
        EXPECT_EQ(overrides->GetClip(CinematicCameraView::CAMERA_CLIP_SLOT)->name, "Camera");
        RunSeconds(3);
        EXPECT_TRUE(Near(object.transform.Position(), Vector3(13, 7, 7), 0.5f)) << "halfway along the landing's clip";
    }

    // Nothing is stored under key 99. The kind is still CINEMATIC from the last round, and the
    // trigger must leave it so.
    cinematics.soldiersIntroCinematicTriggered.Execute({.cinematicKey = 99});
    EXPECT_EQ(cameras.ActiveCameraKind(), CameraKind::CINEMATIC) << "an intro without a clip keeps the camera still";
}

TEST_F(CinematicCameraViewsTest, AGenericCameraComesOnInTheStatesItListsWithTheOtherKindlessOnes)
{
    SceneObject& object = SceneObject::Create("GenericCamera");
    object.SetActive(false);
    object.AddComponent<Camera>();
    auto& generic = object.AddComponent<GenericCameraView>();
    // States are listed by the names of their types, and the list must be read before the object
    // is activated.
    JsonReader().Read(generic, Json::Parse(R"({"activateOnThisAppStatesTypes": ["HUBState"]})"));
    object.SetActive(true);
    auto& battle = MakeCameraView<BattleCameraView>("BattleCamera");
    // Switches both cameras off, so that their coming on is the work of the state change.
    GameAccessor::Execute(ActivateCameraCommand{.cameraKind = CameraKind::MENU});

    // The state is only created and never entered. Raising the event by hand lets the views react
    // without the rest of a real state change, with null standing for no previous state.
    const auto hub = New<HUBState>();
    GameAccessor::StateMachine().onStateChanged.Raise(nullptr, *hub);
    EXPECT_TRUE(IsOn(generic));
    EXPECT_TRUE(IsOn(battle)) << "every camera without a kind comes on with it";

    GameAccessor::Execute(ActivateCameraCommand{.cameraKind = CameraKind::MENU});
    const auto battleState = New<BattleState>();
    // BattleState is not in the generic camera's list, so the battle camera has to come on through
    // its own reaction.
    GameAccessor::StateMachine().onStateChanged.Raise(hub.Get(), *battleState);
    EXPECT_TRUE(IsOn(battle)) << "the battle camera switches its kind on in a battle";
}

TEST_F(CinematicCameraViewsTest, TheFadeCoversTheScreenAndATurnTakesOverFromItsOwnStart)
{
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    SceneObject& cover = SceneObject::Create("Cover", &canvas);
    auto& image = cover.AddComponent<Engine::Image>();
    cover.SetActive(false);
    // The fade sits on an object of its own, apart from the cover, so it stays active and can go
    // on updating while the cover is switched off.
    auto& fade = SceneObject::Create("Fade").AddComponent<BattleFadeView>();
    fade._image = &image;
    RunFrames(1);
    auto& model = Get<BattleCinematicModel>();

    model.FadeIn(1);
    // Half of a one-second fade gives an alpha near 0.5. The 0.7 seconds run further down bring
    // the total to 1.2, past the end of the fade.
    RunSeconds(0.5);
    model.FadeIn(0.1f);
    EXPECT_TRUE(cover.IsActiveSelf());
    EXPECT_NEAR(image.RendererAlpha(), 0.5f, 0.1f) << "the second fade in is ignored";
    RunSeconds(0.7);
    EXPECT_FALSE(fade.IsFading());
    EXPECT_FLOAT_EQ(image.RendererAlpha(), 1);
    EXPECT_TRUE(cover.IsActiveSelf()) << "the screen stays covered";

    // A fade in is under way again when the fade out arrives after 0.3 seconds. One frame later
    // the alpha must be above 0.8, so the fade out begins at 1 whatever the fade in had reached.
    model.FadeIn(1);
    RunSeconds(0.3);
    model.FadeOut(0.4f);
    RunFrames(1);
    EXPECT_GT(image.RendererAlpha(), 0.8f) << "a fade out starts opaque";
    // Longer than the 0.4 seconds of the fade out, so it has ended and the cover is switched off,
    // not merely transparent.
    RunSeconds(0.6);
    EXPECT_FALSE(cover.IsActiveSelf());
    EXPECT_FALSE(fade.IsFading());
}

} // namespace
} // namespace Testing
