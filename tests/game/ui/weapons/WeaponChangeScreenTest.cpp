/*
 * Drives the weapon change screen with taps and drags against the local server, and checks both
 * its canvas and the 3D room behind it. Every case goes through Enter, which sets the player's
 * materials and session, changes the state and waits for both scenes. Objects can be looked up
 * only after that, while edits to a weapon's configuration come before it. Two presenters share
 * the work: the turntable on a 16:9 screen draws into a texture, and the circling view on a 20:9
 * one draws onto the screen itself. Both follow the chosen weapon across taps and changes of
 * shape.
 */
#include "base/math/Rotation.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/RawImage.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/items/WeaponItemConfig.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/data/weapons/WeaponFamily.h"
#include "game/flow/states/SoldierStates.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/rendering/RenderTextureService.h"
#include "game/ui/weapons/WeaponCameraView.h"
#include "game/ui/weapons/WeaponChangeView.h"
#include "game/ui/weapons/WeaponManipulator.h"
#include "game/ui/weapons/WeaponPresenterChoice.h"
#include "game/ui/weapons/WeaponTileWidgets.h"
#include "game/ui/weapons/WeaponUIView.h"
#include "platform/graphics/GlDevice.h"
#include "server/Rules.h"
#include "support/TestPaths.h"
#include "support/engine/Taps.h"
#include "support/game/Roster.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

// The canvas and the 3D room are two scenes that load separately, so Enter waits for both before
// anything is looked up in either.
constexpr const char* SCREEN = "WeaponChangeScreen_2D";
constexpr const char* ROOM = "WeaponChangeScreen_3D";
// Tall and wide speak of the stage inside the screen, as both screens are wider than they are
// high. The size that is set decides which presenter is in use.
constexpr Vector2Int TALL_STAGE{1280, 720};
constexpr Vector2Int WIDE_STAGE{1600, 720};

/// The weapon change screen of a starting soldier, with its 3D weapon, against the real local server.
class WeaponChangeScreenTest : public ServedGameTest
{
protected:
    // The offscreen device draws real pixels, which the tall stage's case reads back from the
    // weapon's texture. A configuration that fails to load is recorded as a failure but does not
    // stop the constructor, which goes on to read the soldier from the rules' first cell.
    WeaponChangeScreenTest()
    {
        SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        soldierId = ServerRules().startingSoldierIdsByCell.begin()->value;
    }

    /// The soldier's weapons in their upgrade order.
    const std::vector<uint32_t>& Weapons() const
    {
        // The position in this list is also the tile's index on the screen. The cases use indices
        // 0 to 2, so the sample soldier needs at least three weapons.
        return Get<ItemsConfigModel>().orderedWeaponIdsBySoldierId.At(soldierId);
    }

    /// Enters the screen for the soldier, holding what the second weapon costs when `canCraft`, on a screen of that
    /// size: the stage is taller than it is wide on a 16:9 screen, and wider on a 20:9 one.
    void Enter(bool canCraft, Vector2Int screenSize = TALL_STAGE, bool isForcedTutorialComplete = true)
    {
        Global<Screen>().SetNativeSize(screenSize);
        const auto& second = CastOrThrow<WeaponItemConfig>(*Get<ItemsConfigModel>().itemsById.At(Weapons().at(1)));
        Arrange([&](GameServer::Player& edited) {
            for (const auto& [materialId, cost] : second.materialCostByMaterialId) {
                // Gives the difference to what is already held, so the player ends with the exact
                // amount whatever the start. With a cost of 50 and 20 held, that is 30 more when
                // the weapon can be crafted, and -20, leaving none, when it cannot.
                edited.Give(materialId, (canCraft ? cost : 0) - edited.Quantity(materialId));
            }
        });
        // The turntable draws its weapons once the forced tutorial is over, which asks for no weapon bundle.
        if (isForcedTutorialComplete) {
            Get<TutorialModel>().SetForcedTutorialComplete(false, false);
        }
        PlayerSessionModel& session = Get<PlayerSessionModel>();
        FillRoster(Get<PlayerProgressionModel>(), session);
        session.SetSelectedSoldierConfig(Get<SoldiersConfigModel>().soldiersById.At(soldierId));
        // The index and the id must name the same weapon, here the first in the upgrade order,
        // which is also the one that the soldier carries.
        session.currentWeaponIndex = 0;
        session.currentWeaponId = Weapons().front();
        States().ChangeState<WeaponChangeState>();
        // Object and Room use the found scene without checking it, so both scenes have to be there
        // before a case calls them.
        ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find(SCREEN) && Global<Scenes>().Find(ROOM); }));
        RunSeconds(0.5);
    }

    // Finds an object of the canvas scene by its path below the screen's root; an empty path gives
    // the root itself. An unknown path throws with its name, so a renamed object fails its case
    // with a readable message and not through a null pointer.
    static SceneObject& Object(const std::string& path)
    {
        SceneObject* found =
            Global<Scenes>().Find(SCREEN)->Find(path.empty() ? "WeaponChangeScreen" : "WeaponChangeScreen/" + path);
        if (!found) {
            throw std::runtime_error("no " + path);
        }
        return *found;
    }

    // Unlike Object, takes the path from the top of the scene, so callers write "WeaponRoom"
    // themselves. It finds inactive objects too, which ShownModels relies on, as one of the two
    // presenters stands under a branch that is switched off.
    static SceneObject& Room(const std::string& path)
    {
        SceneObject* found = Global<Scenes>().Find(ROOM)->Find(path);
        if (!found) {
            throw std::runtime_error("no " + path);
        }
        return *found;
    }

    static std::string TextOf(const std::string& path) { return Object(path).RequireComponent<CustomText>().GetText(); }

    static ButtonStateId ButtonState()
    {
        return Object("Root/Details/Equip").RequireComponent<HB_StandardButton>().CurrentStateId();
    }

    static WeaponChangeView& View() { return Object("").RequireComponent<WeaponChangeView>(); }
    // The presenter of the wide stage, where the weapon stands still and the camera circles it. It
    // is a plain function, like Turntable, so that a helper can take either as a pointer and call
    // it once the room exists.
    static WeaponUIView& Orbit() { return Room("WeaponRoom/Level/Weapon").RequireComponent<WeaponUIView>(); }
    // The presenter of the tall stage, where the camera stands still and the model itself turns.
    static WeaponManipulator& Turntable()
    {
        return Room("WeaponRoom/Upright/Weapon").RequireComponent<WeaponManipulator>();
    }
    // The local z of this camera's object is its distance to the weapon, which depends on the
    // weapon's family.
    static Camera& TurntableCamera() { return Room("WeaponRoom/Upright/Tilt/Camera").RequireComponent<Camera>(); }

    /// The models of both presenters that are on show.
    static int ShownModels()
    {
        // Counts by the whole hierarchy: a model that is itself active under a presenter that is
        // switched off adds nothing. While one weapon is on show the sum is 1, whichever presenter
        // holds it; 2 would mean that both draw or that an old model was not hidden.
        int shown = 0;
        for (SceneObject* presenter : {&Room("WeaponRoom/Level/Weapon"), &Room("WeaponRoom/Upright/Weapon")}) {
            for (const Ref<SceneObject>& model : presenter->Children()) {
                shown += model->IsActiveInHierarchy() ? 1 : 0;
            }
        }
        return shown;
    }

    /// Of all the model's parts, in the world.
    static Bounds BoundsOf(SceneObject& model)
    {
        // Starts without a box, because a default one at the origin would be counted in and pull
        // the centre towards it. A model without any renderer makes value() throw.
        std::optional<Bounds> bounds;
        for (const Renderer* renderer : model.GetComponentsInChildren<Renderer>()) {
            if (bounds) {
                bounds->Encapsulate(renderer->WorldBounds());
            } else {
                bounds = renderer->WorldBounds();
            }
        }
        return bounds.value();
    }

    /// A drag of a tenth of the screen's width to the left from the stage's middle, with the mouse and then a finger.
    void DragTwiceATenthToTheLeft()
    {
        const Vector2 middle = ScreenCenterOf(Object("Root/Stage/WeaponRotationArea"));
        // The turn depends on the share of the width, not on pixels: 128 pixels on a screen 1280
        // wide and 160 on one 1600 wide both turn by 100 degrees, so the two drags make 200.
        const float tenth = 0.1f * static_cast<float>(Global<Screen>().Width());
        for (const bool isOnDevice : {false, true}) {
            // The flag is shared by the whole program and decides whether the drag counts as a
            // mouse's or a finger's. It is put back to false after the loop, so that later input
            // is read as the mouse's again.
            Global<SharedSymbols>().IS_ON_DEVICE = isOnDevice;
            PressAt(middle);
            MovePointerTo(middle - Vector2(tenth, 0));
            ReleasePointer();
        }
        Global<SharedSymbols>().IS_ON_DEVICE = false;
    }

    /// A drag from the details panel across the stage.
    void DragFromOutsideTheStage()
    {
        const Vector2 middle = ScreenCenterOf(Object("Root/Stage/WeaponRotationArea"));
        PressAt(ScreenCenterOf(Object("Root/Details")));
        // From here the pointer makes the same move over the stage as a drag that turns the weapon
        // by 100 degrees. Only the place of the press differs, so a turn would mean that the start
        // of the drag was ignored.
        MovePointerTo(middle);
        MovePointerTo(middle - Vector2(0.1f * static_cast<float>(Global<Screen>().Width()), 0));
        ReleasePointer();
    }

    // Taps the tile at that position of Weapons() and gives the screen time to follow. The tile of
    // the weapon already shown can be tapped too, which the two presenters answer differently.
    void TapWeapon(int index)
    {
        Tap(Object(fmt::format("Root/Weapons/WeaponTile_{}/Background", index)));
        RunSeconds(0.3);
    }

    // Saves a picture of the screen in both shapes and checks the texts on show in each. The
    // screen is left at 1600 by 720, so whatever a case does afterwards happens on the wide stage.
    void Shoot(std::string_view name)
    {
        const std::filesystem::path folder = BuildPath("screens");
        std::filesystem::create_directories(folder);
        for (const auto& [shape, size] : {std::pair{"16x9", Vector2Int{1280, 720}}, {"20x9", Vector2Int{1600, 720}}}) {
            Global<Screen>().SetNativeSize(size);
            RunSeconds(0.5);
            Global<RenderSystem>().SaveScreenshot(folder / (std::string(name) + "-" + shape + ".png"));
            for (CustomText* text : Object("").GetComponentsInChildren<CustomText>()) {
                if (text->Owner().IsActiveInHierarchy()) {
                    // Text keys such as WEAPON_SELECTED are written with underscores, so one on
                    // show means that a key was displayed in place of its text. Hidden texts are
                    // passed over, as they may not have been filled.
                    EXPECT_EQ(text->GetText().find('_'), std::string::npos) << shape << " shows " << text->GetText();
                }
            }
        }
    }

    /// The second weapon's model is missing: the presenter of a stage of that shape names it, shows nothing, and tries
    /// again when the weapon is chosen again.
    /// Both presenters wait for the bundle service, which answers no weapon while the forced tutorial runs.
    template <typename Presenter>
    void ExpectNoWeaponDuringTheForcedTutorial(Vector2Int screenSize, Presenter& (*presenter)())
    {
        // The weapon is asked for as the screen opens, while the tutorial still runs, and gets no
        // model. The presenter comes as a function because the room it is looked up in does not
        // exist before this call.
        Enter(false, screenSize, false);
        EXPECT_FALSE(presenter().ModelOf(Weapons().front())) << "no bundle is asked for during the forced tutorial";
        EXPECT_EQ(ShownModels(), 0);

        Get<TutorialModel>().SetForcedTutorialComplete(false, false);
        // The end of the tutorial is followed by a choice, as it is the choosing that asks for a
        // bundle. Weapon 1 is asked for here for the first time; weapon 0, refused at the start,
        // is asked for again by the next tap.
        TapWeapon(1);
        ASSERT_TRUE(presenter().ModelOf(Weapons().at(1)));
        EXPECT_TRUE(presenter().ModelOf(Weapons().at(1))->IsActiveInHierarchy());
        TapWeapon(0);
        ASSERT_TRUE(presenter().ModelOf(Weapons().front())) << "the weapon asked for again is shown";
        EXPECT_EQ(ShownModels(), 1);
    }

    void ExpectAMissingModelNamedBy(Vector2Int screenSize, std::string_view presenter)
    {
        // Changes the shared configuration before the screen opens, so the presenter meets the
        // wrong path at its first request. Only the template's path is changed: the bundle keeps
        // its name, which the expected message repeats.
        WeaponConfig& second = *Get<SoldiersConfigModel>().soldiersById.At(soldierId)->idToWeapons.At(Weapons().at(1));
        second.templatePath = "Weapons/Missing";
        const std::string error = fmt::format("[{}] The model Weapons/Missing of the bundle {} is missing: please "
                                              "report it to the 3D model integrators",
                                              presenter, second.bundleName);
        Enter(false, screenSize);
        TapWeapon(1);
        // Take removes the messages that it counts. The second count below is therefore 1 again
        // and not 2, and proves that a new attempt was made.
        EXPECT_EQ(console.Take(error), 1);
        EXPECT_EQ(ShownModels(), 0);

        // Leaves the weapon and comes back to it, as the missing model must not be remembered as
        // already shown.
        TapWeapon(0);
        TapWeapon(1);
        EXPECT_EQ(console.Take(error), 1);
    }

    // Looks the progression up at each call, so that a condition polled by RunUntil reads its
    // present state even if the entry has been replaced meanwhile.
    const SoldierProgression& Soldier() const
    {
        return *Get<PlayerProgressionModel>().soldierIdToSoldierProgression.At(soldierId);
    }

    uint32_t soldierId = 0;
};

TEST_F(WeaponChangeScreenTest, TheCarriedWeaponShowsNoDifferenceAndCannotBeEquippedAgain)
{
    Enter(false);
    EXPECT_EQ(View().CurrentWeaponState(), CraftableItemStateEnum::EQUIPED);
    EXPECT_EQ(ButtonState(), ButtonStateEnum::DISABLED);
    EXPECT_EQ(TextOf("Root/Details/Feedback"), "WEAPON_SELECTED"_key.ToUpper());
    EXPECT_FALSE(Object("Root/Details/Materials").IsActiveSelf());
    // The weapon shown is compared with the one carried, here itself, so each difference is zero
    // and its text is hidden.
    for (const char* line : {"Dps", "Accuracy", "Reload", "Magazine"}) {
        EXPECT_FALSE(Object(fmt::format("Root/Details/Stats/{}/Difference", line)).IsActiveSelf()) << line;
    }
    const WeaponManipulator& presenter = Turntable();
    EXPECT_EQ(presenter.CurrentWeaponId(), Weapons().front());
    ASSERT_TRUE(presenter.ModelOf(Weapons().front())) << "the carried weapon's model is made";
    EXPECT_TRUE(presenter.ModelOf(Weapons().front())->IsActiveInHierarchy());
    // Comes last because it leaves the screen in its wide shape, where the turntable checked above
    // is switched off.
    Shoot("weapon-change");
}

TEST_F(WeaponChangeScreenTest, ACraftableWeaponIsCraftedFromItsMaterialsAndCarriedAtOnce)
{
    Enter(true);
    TapWeapon(1);
    ASSERT_EQ(View().CurrentWeaponState(), CraftableItemStateEnum::CAN_CRAFT);
    EXPECT_EQ(ButtonState(), ButtonStateEnum::CALL_TO_ACTION);
    EXPECT_TRUE(Object("Root/Details/Materials").IsActiveSelf());
    EXPECT_TRUE(Object("Root/Details/Stats/Dps/Difference").IsActiveSelf()) << "the better weapon shows its gain";
    Shoot("weapon-craft");

    // A single tap both crafts and equips: nothing else is pressed before the selected weapon
    // changes. The change comes by way of the server, hence the wait, and the view then gets a few
    // frames to follow it.
    Tap(Object("Root/Details/Equip"));
    ASSERT_TRUE(RunUntil([&] { return Soldier().selectedWeaponId == Weapons().at(1); }));
    RunFrames(3);
    EXPECT_EQ(View().CurrentWeaponState(), CraftableItemStateEnum::EQUIPED);
    EXPECT_EQ(ButtonState(), ButtonStateEnum::DISABLED);
    EXPECT_EQ(Saved().soldierIdToSoldierProgression.At(soldierId)->selectedWeaponId, Weapons().at(1));
}

TEST_F(WeaponChangeScreenTest, AWeaponWhoseMaterialsAreMissingIsLockedAndSaysSo)
{
    Enter(false);
    TapWeapon(1);
    EXPECT_EQ(View().CurrentWeaponState(), CraftableItemStateEnum::FIND);
    EXPECT_EQ(ButtonState(), ButtonStateEnum::LOCK);
    EXPECT_FALSE(Object("Root/Details/Warning").IsActiveSelf());
    // Weapon 1 follows the weapon that is held and lacks only its materials, so it is to be found.
    // Weapon 2 follows weapon 1, which is not held, so it is locked whatever the materials, and
    // the warning appears.
    TapWeapon(2);
    EXPECT_EQ(View().CurrentWeaponState(), CraftableItemStateEnum::LOCKED) << "its previous weapon is not held";
    EXPECT_EQ(TextOf("Root/Details/Warning"), "WEAPON_LOCK_WARNING"_key.ToUpper());
}

TEST_F(WeaponChangeScreenTest, OnATallStageTheWeaponTurnsOnItsStandInTheTextureThatTheStageShows)
{
    // The room's distances for a pistol and a rifle, in metres.
    constexpr float PISTOL_DISTANCE = 1.25f;
    constexpr float RIFLE_DISTANCE = 4.4f;
    // Makes the third weapon a rifle before the screen opens, so that choosing it has to move the
    // camera, while the first two share a family and a distance.
    Get<SoldiersConfigModel>().soldiersById.At(soldierId)->idToWeapons.At(Weapons().at(2))->weaponFamilyId =
        static_cast<uint32_t>(WeaponFamily::AR);
    Enter(false);
    EXPECT_EQ(Room("WeaponRoom").RequireComponent<WeaponPresenterChoice>().IsUpright(), true);
    EXPECT_FALSE(Room("WeaponRoom/Level").IsActiveSelf());
    EXPECT_EQ(ShownModels(), 1);

    // The weapon camera is switched on with the screen's, which draws the canvas.
    const CameraModel& cameras = Get<CameraModel>();
    EXPECT_TRUE(cameras.IsActiveCamera(CameraKind::WEAPON_UI));
    EXPECT_TRUE(TurntableCamera().IsEnabled());
    SceneObject& area = Object("Root/Stage/WeaponRotationArea");
    // The canvas is in one scene and the camera that draws it in the other, so the link has to be
    // made once both are loaded.
    EXPECT_EQ(area.GetComponentInParent<Canvas>()->EventCamera(), Room("WeaponRoom/Screen").GetComponent<Camera>());

    // The texture is as large as the stage on the screen, at both shapes of a tall stage, and the camera draws the
    // weapon into its middle and leaves its corners clear.
    for (const Vector2Int& size : {Vector2Int{2048, 1536}, TALL_STAGE}) {
        // The loop ends on TALL_STAGE, so the drags further down run on a screen 1280 pixels wide.
        Global<Screen>().SetNativeSize(size);
        RunSeconds(0.3);
        // Fetched anew for each size, as a change of the stage's size replaces the texture. The
        // picture on the canvas and the camera's target must both move on to the new one, or the
        // stage would show a stale image.
        const Ref<RenderTexture> texture =
            Get<RenderTextureService>().GetRenderTexture(WeaponCameraView::WEAPON_RENDER_TEXTURE);
        ASSERT_TRUE(texture) << size.x;
        const Rect stage =
            area.RequireComponent<RectTransform>().ScreenBounds(area.GetComponentInParent<Canvas>()->EventCamera());
        EXPECT_NEAR(texture->Size().x, stage.width, 1) << size.x;
        EXPECT_NEAR(texture->Size().y, stage.height, 1) << size.x;
        EXPECT_EQ(Object("Root/Stage/WeaponPreview").RequireComponent<RawImage>().texture, texture);
        EXPECT_EQ(TurntableCamera().targetTexture, texture) << "the camera follows the new texture";
        // Draws a frame now, so that the pixels read next hold the weapon at this size.
        Global<RenderSystem>().CaptureScreen();
        const Bitmap picture = texture->ReadPixels();
        int drawn = 0;
        for (const Pixel& pixel : picture.Pixels()) {
            drawn += pixel.a > 0 ? 1 : 0;
        }
        // A fiftieth is 2 percent of the area: a texture of 600 by 500 pixels needs more than 6000
        // that are not clear.
        EXPECT_GT(drawn, picture.Width() * picture.Height() / 50) << size.x << ": the weapon is drawn";
        EXPECT_EQ(picture.At(0, 0).a, 0) << size.x;
        EXPECT_EQ(picture.At(picture.Width() - 1, picture.Height() - 1).a, 0) << size.x;
    }

    // A tenth of the screen to the left, with the mouse and with a finger, turns the model about its length by 100
    // degrees each time, from where it started.
    const Handle<SceneObject> first = Turntable().ModelOf(Weapons().front());
    ASSERT_TRUE(first);
    EXPECT_LT(Math::Distance(BoundsOf(*first).center, first->transform.Position()), 0.001f)
        << "the standing weapon turns about its middle";
    // Compares directions and not angles, so that 240 and -120 degrees count as the same. On
    // vectors of length one, a distance of 0.001 is about 0.06 degrees.
    const auto side = [&] { return first->transform.LocalRotation() * Math::RIGHT; };
    const auto sideAt = [](float degrees) { return Math::AngleAxis(degrees, Math::FORWARD) * Math::RIGHT; };
    EXPECT_LT(Math::Distance(side(), sideAt(-120)), 0.001f);
    DragTwiceATenthToTheLeft();
    // Two drags of 100 degrees each from the start: -120 + 200 = 80.
    EXPECT_LT(Math::Distance(side(), sideAt(80)), 0.001f);
    DragFromOutsideTheStage();
    EXPECT_LT(Math::Distance(side(), sideAt(80)), 0.001f) << "a drag from outside turns nothing";

    // The weapon shown, chosen again, keeps its angle; another of the same family keeps the distance, one of another
    // family moves the camera, and a model hidden keeps its angle.
    TapWeapon(0);
    EXPECT_LT(Math::Distance(side(), sideAt(80)), 0.001f);
    EXPECT_FLOAT_EQ(TurntableCamera().Owner().transform.LocalPosition().z, PISTOL_DISTANCE);
    TapWeapon(1);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_EQ(ShownModels(), 1);
    EXPECT_FLOAT_EQ(TurntableCamera().Owner().transform.LocalPosition().z, PISTOL_DISTANCE);
    TapWeapon(2);
    EXPECT_FLOAT_EQ(TurntableCamera().Owner().transform.LocalPosition().z, RIFLE_DISTANCE);
    TapWeapon(0);
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_LT(Math::Distance(side(), sideAt(80)), 0.001f);
}

TEST_F(WeaponChangeScreenTest, OnAWideStageTheWeaponsCameraDrawsOverItAndCirclesTheWeaponUnderADragThatStartsThere)
{
    // The room's distance for a rifle, in metres.
    constexpr float RIFLE_DISTANCE = 3;
    // As on the tall stage, a third weapon of another family is needed to see the camera move, and
    // it has to be set before the screen opens.
    Get<SoldiersConfigModel>().soldiersById.At(soldierId)->idToWeapons.At(Weapons().at(2))->weaponFamilyId =
        static_cast<uint32_t>(WeaponFamily::AR);
    Enter(false, WIDE_STAGE);
    EXPECT_EQ(Room("WeaponRoom").RequireComponent<WeaponPresenterChoice>().IsUpright(), false);
    EXPECT_FALSE(Object("Root/Stage/WeaponPreview").IsActiveSelf());
    const WeaponUIView& view = Orbit();
    const Transform& orbit = Room("WeaponRoom/Level/Orbit").transform;
    // Reads the turn from the camera's root about the vertical axis, since the model does not turn
    // on this stage.
    const auto heading = [&] { return orbit.LocalRotation() * Math::FORWARD; };
    const auto headingAt = [](float degrees) { return Math::AngleAxis(degrees, Math::UP) * Math::FORWARD; };
    SceneObject& area = Object("Root/Stage/WeaponRotationArea");
    const Camera* screenCamera = area.GetComponentInParent<Canvas>()->EventCamera();
    ASSERT_TRUE(screenCamera) << "the screen is drawn under the weapon's camera";

    // On a wider screen than 20:9 and on a 20:9 one, whose canvas grows by its height.
    for (const Vector2Int& size : {Vector2Int{2532, 1170}, WIDE_STAGE}) {
        Global<Screen>().SetNativeSize(size);
        RunSeconds(0.3);
        const Rect stage = area.RequireComponent<RectTransform>().ScreenBounds(screenCamera);
        // There is no texture here: the weapon's camera draws into a part of the screen, which
        // must cover the stage to within a pixel at each size.
        const PixelRect drawn = view.ExtraCamera()->ViewportPixels();
        EXPECT_NEAR(drawn.x, stage.x, 1) << size.x;
        EXPECT_NEAR(drawn.y, stage.y, 1) << size.x;
        EXPECT_NEAR(drawn.width, stage.width, 1) << size.x;
        EXPECT_NEAR(drawn.height, stage.height, 1) << size.x;
    }
    const Handle<SceneObject> first = view.ModelOf(Weapons().front());
    ASSERT_TRUE(first && first->IsActiveInHierarchy());
    EXPECT_EQ(ShownModels(), 1);
    EXPECT_LT(Math::Distance(heading(), headingAt(120)), 0.001f);

    // Each drag turns the camera's root by 100 degrees, the other way round on this view.
    DragTwiceATenthToTheLeft();
    // The same two drags count downwards here: 120 - 200 = -80.
    EXPECT_LT(Math::Distance(heading(), headingAt(-80)), 0.001f);
    DragFromOutsideTheStage();
    EXPECT_LT(Math::Distance(heading(), headingAt(-80)), 0.001f);

    // The weapon shown, chosen again, only brings the camera back.
    TapWeapon(0);
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_LT(Math::Distance(heading(), headingAt(120)), 0.001f);

    // Another weapon of the same family hides the first and keeps the distance; one of another family moves the camera.
    const float pistolDistance = view.ExtraCamera()->Owner().transform.LocalPosition().z;
    TapWeapon(1);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_TRUE(view.ModelOf(Weapons().at(1))->IsActiveSelf());
    EXPECT_FLOAT_EQ(view.ExtraCamera()->Owner().transform.LocalPosition().z, pistolDistance);
    TapWeapon(2);
    EXPECT_FLOAT_EQ(view.ExtraCamera()->Owner().transform.LocalPosition().z, RIFLE_DISTANCE);
}

TEST_F(WeaponChangeScreenTest, AScreenThatChangesShapeChangesThePresenterAndShowsOneWeaponAtATime)
{
    Enter(false);
    const Handle<SceneObject> upright = Turntable().ModelOf(Weapons().front());
    ASSERT_TRUE(upright && upright->IsActiveInHierarchy());

    // Only the shape changes and no tile is tapped, so the newly used presenter has to take the
    // weapon from what was chosen before.
    Global<Screen>().SetNativeSize(WIDE_STAGE);
    RunSeconds(0.3);
    EXPECT_FALSE(upright->IsActiveInHierarchy());
    EXPECT_FALSE(Object("Root/Stage/WeaponPreview").IsActiveInHierarchy());
    ASSERT_TRUE(Orbit().ModelOf(Weapons().front()));
    EXPECT_TRUE(Orbit().ModelOf(Weapons().front())->IsActiveInHierarchy());
    EXPECT_EQ(ShownModels(), 1);

    // A weapon chosen on the wide stage is the one the tall stage shows again.
    TapWeapon(1);
    // The turntable was switched off while weapon 1 was chosen, so it has to catch up as it comes
    // back and not show weapon 0, its last one.
    Global<Screen>().SetNativeSize(TALL_STAGE);
    RunSeconds(0.3);
    EXPECT_EQ(Turntable().CurrentWeaponId(), Weapons().at(1));
    ASSERT_TRUE(Turntable().ModelOf(Weapons().at(1)));
    EXPECT_TRUE(Turntable().ModelOf(Weapons().at(1))->IsActiveInHierarchy());
    EXPECT_TRUE(Object("Root/Stage/WeaponPreview").IsActiveInHierarchy());
    EXPECT_EQ(ShownModels(), 1);
}

TEST_F(WeaponChangeScreenTest, AWeaponChosenOnOneStageIsTheOneThatTheOtherShowsOnceTheScreenChangesShape)
{
    Enter(false);
    Global<Screen>().SetNativeSize(WIDE_STAGE);
    RunSeconds(0.3);
    // Both presenters have been in use, so both follow the session from here on.
    struct Case
    {
        // The stage on which the tile is tapped, and below it the stage whose presenter must then
        // show that weapon.
        Vector2Int chosenOn;
        Vector2Int shownOn;
        int weapon;
    };
    // From weapon 0 the steps choose 1, 2, 0 and 2, so each tap is a real change, and the choice
    // is carried over twice in each direction.
    for (const Case& step : {Case{TALL_STAGE, WIDE_STAGE, 1}, Case{WIDE_STAGE, TALL_STAGE, 2},
                             Case{WIDE_STAGE, TALL_STAGE, 0}, Case{TALL_STAGE, WIDE_STAGE, 2}}) {
        Global<Screen>().SetNativeSize(step.chosenOn);
        RunSeconds(0.3);
        TapWeapon(step.weapon);
        Global<Screen>().SetNativeSize(step.shownOn);
        RunSeconds(0.3);
        const bool isUpright = step.shownOn == TALL_STAGE;
        // The cast gives both branches the common base type, without which the conditional would
        // have two unrelated references.
        const WeaponPresenter& presenter = isUpright ? static_cast<WeaponPresenter&>(Turntable()) : Orbit();
        const Handle<SceneObject> model = presenter.ModelOf(Weapons().at(step.weapon));
        ASSERT_TRUE(model) << "weapon " << step.weapon << ", upright " << isUpright;
        EXPECT_TRUE(model->IsActiveInHierarchy()) << "weapon " << step.weapon << ", upright " << isUpright;
        EXPECT_EQ(ShownModels(), 1) << "weapon " << step.weapon << ", upright " << isUpright;
    }
}

TEST_F(WeaponChangeScreenTest, WhileTheForcedTutorialRunsTheTurntableShowsNoWeaponUntilItIsAskedForAgainAfterIt)
{
    // The size and the function must agree: 16:9 brings in the turntable and 20:9 the circling
    // view. The other presenter would have no model to check after the taps.
    ExpectNoWeaponDuringTheForcedTutorial(TALL_STAGE, Turntable);
}

TEST_F(WeaponChangeScreenTest, WhileTheForcedTutorialRunsTheCirclingViewShowsNoWeaponEither)
{
    ExpectNoWeaponDuringTheForcedTutorial(WIDE_STAGE, Orbit);
}

TEST_F(WeaponChangeScreenTest, AWeaponWhoseModelIsMissingIsNamedShowsNothingAndIsTriedAgainWhenChosenAgain)
{
    // The name is the prefix of the expected message, so the case also proves which presenter met
    // the missing model.
    ExpectAMissingModelNamedBy(TALL_STAGE, "WeaponManipulator");
}

TEST_F(WeaponChangeScreenTest, AWeaponWhoseModelIsMissingIsNamedByTheCirclingViewToo)
{
    ExpectAMissingModelNamedBy(WIDE_STAGE, "WeaponUIView");
}

} // namespace
} // namespace Testing
