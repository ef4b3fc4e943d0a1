#include "base/math/Rotation.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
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
#include "game/ui/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/ui/toolkit/text/CustomText.h"
#include "game/ui/weapons/WeaponChangeView.h"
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

constexpr const char* SCREEN = "WeaponChangeScreen_2D";
constexpr const char* ROOM = "WeaponChangeScreen_3D";

/// The weapon change screen of a starting soldier, with its 3D weapon, against the real local server.
class WeaponChangeScreenTest : public ServedGameTest
{
protected:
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
        return Get<ItemsConfigModel>().orderedWeaponIdsBySoldierId.At(soldierId);
    }

    /// Enters the screen for the soldier, holding what the second weapon costs when `canCraft`.
    void Enter(bool canCraft)
    {
        const auto& second = CastOrThrow<WeaponItemConfig>(*Get<ItemsConfigModel>().itemsById.At(Weapons().at(1)));
        Arrange([&](GameServer::Player& edited) {
            for (const auto& [materialId, cost] : second.materialCostByMaterialId) {
                edited.Give(materialId, (canCraft ? cost : 0) - edited.Quantity(materialId));
            }
        });
        // Weapons are drawn once the forced tutorial is over, which asks for no weapon bundle.
        Get<TutorialModel>().SetForcedTutorialComplete(false, false);
        PlayerSessionModel& session = Get<PlayerSessionModel>();
        FillRoster(Get<PlayerProgressionModel>(), session);
        session.SetSelectedSoldierConfig(Get<SoldiersConfigModel>().soldiersById.At(soldierId));
        session.currentWeaponIndex = 0;
        session.currentWeaponId = Weapons().front();
        States().ChangeState<WeaponChangeState>();
        ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find(SCREEN) && Global<Scenes>().Find(ROOM); }));
        RunSeconds(0.5);
    }

    static SceneObject& Object(const std::string& path)
    {
        SceneObject* found =
            Global<Scenes>().Find(SCREEN)->Find(path.empty() ? "WeaponChangeScreen" : "WeaponChangeScreen/" + path);
        if (!found) {
            throw std::runtime_error("no " + path);
        }
        return *found;
    }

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

    void TapWeapon(int index)
    {
        Tap(Object(fmt::format("Root/Weapons/WeaponTile_{}/Background", index)));
        RunSeconds(0.3);
    }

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
                    EXPECT_EQ(text->GetText().find('_'), std::string::npos) << shape << " shows " << text->GetText();
                }
            }
        }
    }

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
    for (const char* line : {"Dps", "Accuracy", "Reload", "Magazine"}) {
        EXPECT_FALSE(Object(fmt::format("Root/Details/Stats/{}/Difference", line)).IsActiveSelf()) << line;
    }
    const WeaponUIView& presenter = Room("WeaponRoom/Weapon").RequireComponent<WeaponUIView>();
    EXPECT_EQ(presenter.CurrentWeaponId(), Weapons().front());
    ASSERT_TRUE(presenter.ModelOf(Weapons().front())) << "the carried weapon's model is made";
    EXPECT_TRUE(presenter.ModelOf(Weapons().front())->IsActiveSelf());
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
    TapWeapon(2);
    EXPECT_EQ(View().CurrentWeaponState(), CraftableItemStateEnum::LOCKED) << "its previous weapon is not held";
    EXPECT_EQ(TextOf("Root/Details/Warning"), "WEAPON_LOCK_WARNING"_key.ToUpper());
}

TEST_F(WeaponChangeScreenTest, TheWeaponsCameraDrawsOverTheStageAndCirclesTheWeaponUnderADragThatStartsThere)
{
    // The room's distance for a rifle, in metres.
    constexpr float RIFLE_DISTANCE = 3;
    Get<SoldiersConfigModel>().soldiersById.At(soldierId)->idToWeapons.At(Weapons().at(2))->weaponFamilyId =
        static_cast<uint32_t>(WeaponFamily::AR);
    Enter(false);
    const WeaponUIView& view = Room("WeaponRoom/Weapon").RequireComponent<WeaponUIView>();
    const Transform& orbit = Room("WeaponRoom/Orbit").transform;
    const auto heading = [&] { return orbit.LocalRotation() * Math::FORWARD; };
    const auto headingAt = [](float degrees) { return Math::AngleAxis(degrees, Math::UP) * Math::FORWARD; };
    SceneObject& area = Object("Root/Stage/WeaponRotationArea");
    const Camera* screenCamera = area.GetComponentInParent<Canvas>()->EventCamera();
    ASSERT_TRUE(screenCamera) << "the screen is drawn under the weapon's camera";

    // On a screen as wide as the reference and on a wider one, whose canvas grows by its height.
    for (const Vector2Int& size : {Vector2Int{1136, 640}, Vector2Int{1600, 720}}) {
        Global<Screen>().SetNativeSize(size);
        RunSeconds(0.3);
        const Rect stage = area.RequireComponent<RectTransform>().ScreenBounds(screenCamera);
        const PixelRect drawn = view.ExtraCamera()->ViewportPixels();
        EXPECT_NEAR(drawn.x, stage.x, 1) << size.x;
        EXPECT_NEAR(drawn.y, stage.y, 1) << size.x;
        EXPECT_NEAR(drawn.width, stage.width, 1) << size.x;
        EXPECT_NEAR(drawn.height, stage.height, 1) << size.x;
    }
    const Handle<SceneObject> first = view.ModelOf(Weapons().front());
    ASSERT_TRUE(first && first->IsActiveSelf());
    EXPECT_LT(Math::Distance(heading(), headingAt(120)), 0.001f);

    // A tenth of the screen to the left, with the mouse and with a finger, turns the camera's root by 100 degrees each
    // time, the other way round on this view.
    const Vector2 middle = ScreenCenterOf(area);
    const float tenth = 0.1f * static_cast<float>(Global<Screen>().Width());
    for (const bool isOnDevice : {false, true}) {
        Global<SharedSymbols>().IS_ON_DEVICE = isOnDevice;
        PressAt(middle);
        MovePointerTo(middle - Vector2(tenth, 0));
        ReleasePointer();
    }
    Global<SharedSymbols>().IS_ON_DEVICE = false;
    EXPECT_LT(Math::Distance(heading(), headingAt(-80)), 0.001f);

    // A drag that starts outside the stage turns nothing, even across it.
    PressAt(ScreenCenterOf(Object("Root/Details")));
    MovePointerTo(middle);
    MovePointerTo(middle - Vector2(tenth, 0));
    ReleasePointer();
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

TEST_F(WeaponChangeScreenTest, AWeaponWhoseModelIsMissingIsNamedShowsNothingAndIsTriedAgainWhenChosenAgain)
{
    WeaponConfig& second = *Get<SoldiersConfigModel>().soldiersById.At(soldierId)->idToWeapons.At(Weapons().at(1));
    second.templatePath = "Weapons/Missing";
    const std::string error =
        fmt::format("[WeaponUIView] The model Weapons/Missing of the bundle {} is missing: please "
                    "report it to the 3D model integrators",
                    second.bundleName);
    Enter(false);
    const WeaponUIView& view = Room("WeaponRoom/Weapon").RequireComponent<WeaponUIView>();
    TapWeapon(1);
    EXPECT_EQ(console.Take(error), 1);
    EXPECT_FALSE(view.ModelOf(Weapons().at(1)));
    EXPECT_FALSE(view.ModelOf(Weapons().front())->IsActiveSelf());

    TapWeapon(0);
    TapWeapon(1);
    EXPECT_EQ(console.Take(error), 1);
}

} // namespace
} // namespace Testing
