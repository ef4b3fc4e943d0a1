/*
 * Checks how camera views, canvases and blur backdrops answer to the active camera kind and to
 * game state changes. Activating a kind goes through a command to the shared CameraModel, which
 * the views and canvases follow; the backdrop and guild hub tests drive the state machine instead.
 * Each test builds its own objects over empty scenes and runs frames before it checks, because
 * views do part of their work then. A view with serialized fields is filled from JSON while its
 * object is inactive, so that it wakes with them in place.
 */
#include "base/types/JsonReader.h"
#include "engine/assets/Resources.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/textures/Sprite.h"
#include "engine/render/textures/Texture2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/cameras/CameraModel.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/presentation/registries/CameraCommands.h"
#include "game/ui/cameras/BaseCameraView.h"
#include "game/ui/cameras/BlurBackgroundView.h"
#include "game/ui/cameras/BlurredBackgroundView.h"
#include "game/ui/cameras/CameraCanvasView.h"
#include "game/ui/guild/GuildHubCameraView.h"
#include "game/ui/hub/HubCameraViews.h"
#include "support/engine/TestContent.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

class CameraViewsTest : public GameTest
{
protected:
    CameraViewsTest() { UseEmptyScenes(); }

    // The Camera goes on before the view, so the view finds one on its object from the start. The
    // frame that runs before returning gives the view its first update, so callers can use
    // GetCamera() and activate kinds at once.
    template <class View>
    View& MakeCameraView(std::string name)
    {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.AddComponent<Camera>();
        auto& view = object.AddComponent<View>();
        RunFrames(1);
        return view;
    }

    CameraCanvasView& MakeCanvas(std::string_view fields)
    {
        SceneObject& object = SceneObject::Create("Canvas");
        // While the object is inactive the view does not wake, so the kind and plane distance read
        // from the JSON are there before it first acts. Adding the view to an active object would
        // let it start on its default fields.
        object.SetActive(false);
        object.AddComponent<Canvas>();
        auto& view = object.AddComponent<CameraCanvasView>();
        JsonReader().Read(view, Json::Parse(fields));
        object.SetActive(true);
        RunFrames(1);
        return view;
    }

    static void Activate(CameraKind kind) { GameAccessor::Execute(ActivateCameraCommand{.cameraKind = kind}); }

    // Null means that the canvas has not yet been given a camera, which is how it stands until a
    // kind that its view follows is activated.
    static Camera* CanvasCamera(const CameraCanvasView& view)
    {
        return view.Owner().RequireComponent<Canvas>().worldCamera.Get();
    }

    CameraModel& cameras = Get<CameraModel>();
};

TEST_F(CameraViewsTest, ACameraIsOffFromItsRegistrationUntilItsKindIsActivated)
{
    auto& popup = MakeCameraView<PopupCameraView>("PopupCamera");
    auto& plain = MakeCameraView<BaseCameraView>("PlainCamera");
    EXPECT_EQ(popup.Kind(), CameraKind::POP_UP);
    EXPECT_EQ(plain.Kind(), CameraKind::DEFAULT);
    EXPECT_FALSE(popup.GetCamera()->IsEnabled());
    EXPECT_EQ(cameras.GetCamera<PopupCameraView>(), popup.GetCamera());

    Activate(CameraKind::POP_UP);
    EXPECT_TRUE(popup.GetCamera()->IsEnabled());
    EXPECT_FALSE(plain.GetCamera()->IsEnabled());
    EXPECT_EQ(cameras.ActiveCameraKind(), CameraKind::POP_UP);

    // No camera here is of the MENU kind, so this activation only switches cameras off. The plain
    // view reports DEFAULT and must stay off as well.
    Activate(CameraKind::MENU);
    EXPECT_FALSE(popup.GetCamera()->IsEnabled());
    EXPECT_FALSE(plain.GetCamera()->IsEnabled()) << "a view without a kind of its own is never a real kind";

    // The frame lets the destruction take effect. After it the model must have dropped its entry,
    // so that the lookup gives null and not a pointer to a camera that is gone.
    popup.Owner().Destroy();
    RunFrames(1);
    EXPECT_EQ(cameras.GetCamera<PopupCameraView>(), nullptr);
}

TEST_F(CameraViewsTest, ACanvasFollowsTheCamerasOfItsKindOrEveryCamera)
{
    auto& popup = MakeCameraView<PopupCameraView>("PopupCamera");
    auto& plain = MakeCameraView<BaseCameraView>("PlainCamera");
    CameraCanvasView& ofPopups = MakeCanvas(R"({"cameraEnum": "POP_UP", "planeDistance": 3})");
    // HUB is never activated in this test, so whatever camera this canvas gets can only come from
    // alwaysSyncWithActive and not from a matching kind.
    CameraCanvasView& ofAll = MakeCanvas(R"({"cameraEnum": "HUB", "alwaysSyncWithActive": true})");
    EXPECT_EQ(CanvasCamera(ofPopups), nullptr);

    Activate(CameraKind::DEFAULT);
    EXPECT_EQ(CanvasCamera(ofPopups), nullptr);
    EXPECT_EQ(CanvasCamera(ofAll), plain.GetCamera());

    Activate(CameraKind::POP_UP);
    EXPECT_EQ(CanvasCamera(ofPopups), popup.GetCamera());
    // The distance from the JSON reaches the Canvas itself, not only the view's own field.
    EXPECT_EQ(ofPopups.Owner().RequireComponent<Canvas>().planeDistance, 3);
    EXPECT_EQ(CanvasCamera(ofAll), popup.GetCamera());

    // The plain camera is the active one again, yet the popup canvas keeps its last camera: a
    // canvas is only moved by its own kind and is not cleared when that kind goes off.
    Activate(CameraKind::DEFAULT);
    EXPECT_EQ(CanvasCamera(ofPopups), popup.GetCamera()) << "another kind leaves the canvas where it is";
}

TEST_F(CameraViewsTest, TheBackdropIsCapturedOnEnteringItsStateOrOnTheNextEnabling)
{
    auto& blurMaker = Game::Instance().screenBlurMaker;

    SceneObject& object = SceneObject::Create("Blur");
    // The state name has to be read before the view wakes, as the view without one reports an
    // error, which the next test checks.
    object.SetActive(false);
    auto& blur = object.AddComponent<BlurBackgroundView>();
    JsonReader().Read(blur, Json::Parse(R"({"state": "HUB"})"));
    object.SetActive(true);
    RunFrames(1);

    int captures = 0;
    blurMaker.screenshotChanged.Bind({&object, [&] { ++captures; }});
    States().ChangeState<HUBState>();
    // A few frames are left for the capture to come through, since it need not be complete when
    // the state changes.
    RunFrames(4);
    EXPECT_EQ(captures, 1);
    EXPECT_FALSE(blur.requireCapture);

    // With a picture already there, the capture waits for the view to be enabled again.
    States().ChangeState<SettingsState>();
    // Passing through the settings makes this a second entry into HUBState, which asks for a new
    // capture while the first picture is still held.
    States().ChangeState<HUBState>();
    RunFrames(4);
    EXPECT_EQ(captures, 1);
    EXPECT_TRUE(blur.requireCapture);
    // The object is already active, so it has to go off first for the next call to count as an
    // enabling.
    object.SetActive(false);
    object.SetActive(true);
    RunFrames(4);
    EXPECT_EQ(captures, 2);
    EXPECT_FALSE(blur.requireCapture);
}

TEST_F(CameraViewsTest, TheBackdropIsBlackBeforeAnyCaptureAndAViewWithoutAStateSaysSo)
{
    // Clears any picture the blur maker holds, so that the view has to fall back on its black one.
    Game::Instance().screenBlurMaker.Reset();
    Testing::ScratchContent content;
    // The template puts both components on one object, and the dot makes the view's image field
    // refer to that same object, whose Image is checked below.
    content.Mount({{"Backdrop.template.yaml", "Image:\nBlurredBackgroundView: {image: .}\n"}});
    SceneObject& backdrop = Instantiate(*Resources::Load<Template>("Backdrop"));
    auto& image = backdrop.RequireComponent<Image>();
    ASSERT_TRUE(image.GetSprite());
    const auto& pixels = CastOrThrow<Texture2D>(image.GetSprite()->SourceTexture()).Pixels();
    EXPECT_EQ(pixels.Size(), Vector2Int(1, 1));
    EXPECT_EQ(pixels.At(0, 0), Pixel::FromColor(Color::BLACK));

    SceneObject& object = SceneObject::Create("Unnamed");
    object.AddComponent<BlurBackgroundView>();
    RunFrames(1);
    // The view was added without a state, and its message must name the object and come exactly
    // once.
    EXPECT_EQ(console.Take("state is not defined in object Unnamed"), 1);
}

/// The guild hub's scene comes after its state has begun, when the menus have already taken their camera.
TEST_F(CameraViewsTest, TheGuildHubTakesItsCameraFromTheMenusWhileItIsTheState)
{
    // Gives the menus a real camera, so that the takeover can be seen in both directions: one
    // camera goes on and the other goes off.
    auto& menu = MakeCameraView<MenuCameraView>("MenuCamera");
    States().ChangeState<GuildHUBState>();
    RunFrames(1);
    EXPECT_EQ(cameras.ActiveCameraKind(), CameraKind::MENU);

    // GuildHUBState is already current and no state change follows, so the view has to claim the
    // active kind by itself when it starts.
    auto& guildHub = MakeCameraView<GuildHubCameraView>("GuildHubCamera");
    RunFrames(1);
    EXPECT_EQ(cameras.ActiveCameraKind(), CameraKind::GUILD_HUB);
    EXPECT_TRUE(guildHub.GetCamera()->IsEnabled());
    EXPECT_FALSE(menu.GetCamera()->IsEnabled());

    States().ChangeState<GuildInfoState>();
    RunFrames(1);
    EXPECT_EQ(cameras.ActiveCameraKind(), CameraKind::MENU);
    EXPECT_FALSE(guildHub.GetCamera()->IsEnabled());
    // This time the view already exists when the state begins, so the camera is taken through the
    // state change and not at the view's start.
    States().ChangeState<GuildHUBState>();
    RunFrames(1);
    EXPECT_EQ(cameras.ActiveCameraKind(), CameraKind::GUILD_HUB);
}

} // namespace
} // namespace Testing
