/*
 * Checks the menu model of soldiers on the real sheet screen and in their templates. The fixture
 * sets up an offscreen graphics device, configuration and texts, and Enter then moves the game to
 * the sheet state and waits until the preview stands in its room. Tests drive the preview's
 * animator or view and read back where the weapon and the ability kit are. The last test opens no
 * screen and compares the menu and battle templates of all configured soldiers.
 */
#include "base/types/JsonWriter.h"
#include "engine/animation/animator/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/previews/UISoldier.h"
#include "game/data/previews/UISoldiersModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/states/SoldierStates.h"
#include "game/ui/soldier-sheet/SoldierHDView.h"
#include "game/ui/soldier-sheet/SoldierUIView.h"
#include "platform/graphics/GlDevice.h"
#include "server/Rules.h"
#include "support/game/Roster.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

constexpr char ROOM[] = "SoldierSheetScreen_3D";
constexpr char VICTORY[] = "VictoryAnim";

/// The sheet of a starting soldier, whose preview is the soldier's menu model: the battle's body with the part that
/// only the menus add.
class SoldierMenuModelTest : public ServedGameTest
{
protected:
    SoldierMenuModelTest()
    {
        // The device is put in place before anything that might load graphics is asked for.
        SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        // The soldier comes from the first entry of the server rules' starting cells, so it is one
        // that a new player owns.
        soldier = Get<SoldiersConfigModel>().soldiersById.At(ServerRules().startingSoldierIdsByCell.begin()->value);
    }

    /// Opens the soldier's sheet and gives the preview that stands in its room.
    UISoldier& Enter()
    {
        Get<TutorialModel>().SetForcedTutorialComplete(false, false);
        PlayerSessionModel& session = Get<PlayerSessionModel>();
        FillRoster(Get<PlayerProgressionModel>(), session);
        // The roster and the selection are filled in before the state change, because the sheet
        // opens on what the session holds at that moment.
        session.SetSelectedSoldierConfig(soldier);
        States().ChangeState<SoldierSheetState>(New<SoldierSheetStateContext>(soldier->id));
        // The scene and the preview arrive over several frames. The checks run in order, so the
        // preview is known to exist before its root is read.
        const auto standing = [&] {
            const Ref<UISoldier> preview = Get<UISoldiersModel>().GetSoldier(soldier->id);
            return Global<Scenes>().Find(ROOM) && preview && preview->soldierRoot->IsActiveInHierarchy();
        };
        EXPECT_TRUE(RunUntil(standing));
        RunSeconds(0.5);
        // The reference is to a preview held by the model, so it is good only while the model
        // keeps that soldier.
        return *Get<UISoldiersModel>().GetSoldier(soldier->id);
    }

    // Throws instead of returning null, so that a missing part ends the test with its path in the
    // message.
    static SceneObject& Part(const UISoldier& preview, std::string_view path)
    {
        SceneObject* found = preview.soldierRoot->Find(path);
        if (!found) {
            throw std::runtime_error("no " + std::string(path));
        }
        return *found;
    }

    Ref<SoldierConfig> soldier;
};

TEST_F(SoldierMenuModelTest, TheSheetsSoldierStandsWithItsWeaponInItsRightHandAndItsAbilityKitPutAway)
{
    const UISoldier& preview = Enter();
    ASSERT_TRUE(preview.soldierRoot->GetComponent<SoldierHDView>());
    // The soldier is not compared with the stage exactly; it only has to stand within one unit of
    // it.
    const Vector3 stage = Global<Scenes>().Find(ROOM)->Find("SoldierSheetRoom/Stage")->transform.Position();
    EXPECT_LT(Math::Distance(preview.soldierRoot->transform.Position(), stage), 1) << "it stands in the sheet's room";
    const SceneObject& weapon = *preview.weaponIdToWeaponRoots.Values().front();
    EXPECT_TRUE(weapon.IsActiveSelf());
    EXPECT_EQ(weapon.Parent()->Name(), SoldierHDView::ANCHOR_RIGHT_HAND);
    EXPECT_FALSE(Part(preview, "AbilityKit/Flare").IsActiveSelf());
    EXPECT_FALSE(Part(preview, "AbilityKit/Knife").IsActiveSelf());
    EXPECT_FLOAT_EQ(preview.soldierAnimator->GetLayerWeight(SoldierHDView::LAYER_WEAPON_ADDITIVE), 1);
}

TEST_F(SoldierMenuModelTest, TheStandThatAnUnlockPlaysPutsTheWeaponBackInTheRightHand)
{
    const UISoldier& preview = Enter();
    SoldierHDView& view = preview.soldierRoot->RequireComponent<SoldierHDView>();
    const SceneObject& weapon = *preview.weaponIdToWeaponRoots.Values().front();
    // Moves the weapon out of the right hand first; otherwise the final check would hold even if
    // the stand did nothing.
    view.ActivateMainWeaponLeft();
    ASSERT_EQ(weapon.Parent()->Name(), SoldierHDView::ANCHOR_LEFT_HAND);

    // Plays the state directly on layer 0 from its beginning. The view has to notice the state
    // being entered, since nothing here calls it to move the weapon.
    preview.soldierAnimator->Play(SoldierUIView::CHARACTER_STAND, 0, 0.0f);
    RunFrames(2);
    EXPECT_EQ(weapon.Parent()->Name(), SoldierHDView::ANCHOR_RIGHT_HAND);
}

TEST_F(SoldierMenuModelTest, ACheerRaisesTheAbilitysFlareAlightInTheLeftHandAndPutsItAwayAfter)
{
    const UISoldier& preview = Enter();
    SceneObject& flare = Part(preview, "AbilityKit/Flare");
    ParticleSystem& sparks = Part(preview, "AbilityKit/Flare/Spark").RequireComponent<ParticleSystem>();
    Animator& animator = *preview.soldierAnimator;

    animator.SetTrigger(VICTORY);
    // Half a second into the cheer the flare is up. The checks after the next wait come two
    // seconds after the trigger, when the flare must be away and the weapon layer back at full
    // weight.
    RunSeconds(0.5);
    EXPECT_TRUE(flare.IsActiveSelf());
    EXPECT_EQ(flare.Parent()->Name(), SoldierHDView::ANCHOR_LEFT_HAND);
    EXPECT_TRUE(sparks.IsPlaying());
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(SoldierHDView::LAYER_WEAPON_ADDITIVE), 0)
        << "the weapon arm drops its carry";

    RunSeconds(1.5);
    EXPECT_FALSE(flare.IsActiveSelf());
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(SoldierHDView::LAYER_WEAPON_ADDITIVE), 1);
    // The main weapon must be showing once the cheer is over, whatever the cheer did with it.
    EXPECT_TRUE(preview.weaponIdToWeaponRoots.Values().front()->IsActiveSelf());
}

TEST_F(SoldierMenuModelTest, EverySoldiersMenuModelIsItsBattleBodyWithThePartOfTheMenusForItselfAndTheBattleHasNone)
{
    for (const Ref<SoldierConfig>& each : Get<SoldiersConfigModel>().soldiersById.Values()) {
        SCOPED_TRACE(each->EditorName());
        // The two paths must differ, or the contrasts below would compare a template with itself.
        ASSERT_NE(each->templatePath, each->templateLowPath);
        // The template's own root is examined without creating an instance, so no view starts and
        // no preview is needed.
        SceneObject& menu = Resources::Load<Template>(each->templatePath)->Root();
        SceneObject& battle = Resources::Load<Template>(each->templateLowPath)->Root();
        const SoldierHDView* view = menu.GetComponent<SoldierHDView>();
        ASSERT_TRUE(view);
        // The view's soldier id is read by writing the component out as JSON and is compared as
        // text. A menu model that carries another soldier's id would wait for the wrong preview.
        EXPECT_EQ(JsonWriter().Write(*view).At("soldierId").ToText(), std::to_string(each->id));
        EXPECT_TRUE(menu.FindDescendant(SoldierHDView::ANCHOR_LEFT_HAND));
        EXPECT_TRUE(menu.Find("AbilityKit"));
        // The battle body is asked for the same three things as the menu model, and each must be
        // absent.
        EXPECT_FALSE(battle.GetComponent<SoldierHDView>());
        EXPECT_FALSE(battle.FindDescendant(SoldierHDView::ANCHOR_LEFT_HAND));
        EXPECT_FALSE(battle.Find("AbilityKit"));
    }
}

} // namespace
} // namespace Testing
