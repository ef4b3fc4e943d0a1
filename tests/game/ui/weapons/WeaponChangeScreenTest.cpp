#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/data/items/ItemsConfigModel.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/data/weapons/WeaponItemConfig.h"
#include "game/flow/states/SoldierStates.h"
#include "game/ui/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/ui/toolkit/text/CustomText.h"
#include "game/ui/weapons/WeaponChangeView.h"
#include "game/ui/weapons/WeaponManipulator.h"
#include "game/ui/weapons/WeaponTileWidgets.h"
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
    const WeaponManipulator& manipulator =
        Global<Scenes>().Find(ROOM)->Find("WeaponRoom/Weapon")->RequireComponent<WeaponManipulator>();
    EXPECT_EQ(manipulator.CurrentWeaponId(), Weapons().front());
    ASSERT_TRUE(manipulator.ModelOf(Weapons().front())) << "the carried weapon's model is made";
    EXPECT_TRUE(manipulator.ModelOf(Weapons().front())->IsActiveSelf());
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

TEST_F(WeaponChangeScreenTest, ADragAcrossAScreenWidthTurnsTheWeaponAThousandDegrees)
{
    Enter(false);
    const WeaponManipulator& manipulator =
        Global<Scenes>().Find(ROOM)->Find("WeaponRoom/Weapon")->RequireComponent<WeaponManipulator>();
    EXPECT_FLOAT_EQ(manipulator.TurnAngle(1000, 900, 1000), 100);
    EXPECT_FLOAT_EQ(manipulator.TurnAngle(0, 1000, 1000), -1000);
}

} // namespace
} // namespace Testing
