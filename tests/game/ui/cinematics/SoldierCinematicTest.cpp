/*
 * Tests the cinematics that present a soldier, one for an ability and one for the entry of a boss,
 * inside a running fight. Both pause the battle, switch to the soldier camera once the preview has
 * loaded and hold until a skip. The tests launch them through the cinematic service, wait for the
 * view to show and skip. They then check that the stage, the camera and the pause are back where
 * they were. Failures to load and the text size on the boss's ability card are covered too.
 */
#include "ai/runtime/world/EnvironmentManager.h"
#include "engine/device/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/Localization.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/battle/EnvironmentExtension.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/sound/SoundModel.h"
#include "game/ui/battle/effects/FxViews.h"
#include "game/ui/cinematics/CinematicFlashView.h"
#include "game/ui/cinematics/SoldierCinematicViews.h"
#include "game/ui/screens/soldiers/SoldierInfoSheetAbilityWidget.h"
#include "support/game/ArenaBattleTest.h"

namespace Testing {
namespace {

/// The battle's scenes in a running fight, with the soldier cinematics' stage of the game's content.
class SoldierCinematicTest : public ArenaBattleTest
{
protected:
    SoldierCinematicTest()
    {
        EXPECT_TRUE(LoadScene("GameplayStory"));
        EXPECT_TRUE(LoadScene("InBattle_Cinematic"));
        ability = Global<Scenes>().FindComponents<SoldierAbilityCinematicView>().at(0);
        boss = Global<Scenes>().FindComponents<SoldierBossEntryCinematicView>().at(0);
        Enter(BattleStateType::ARENA_SETUP);
        Enter(BattleStateType::INTRO);
        // Gives the intro its 4 s before the fight is set running, so that the battle camera is
        // live and nothing is paused when a test begins.
        RunSeconds(4);
        Enter(BattleStateType::BATTLE_RUNNING);
        RunFrames(2);
        // Any soldier of the game's content will do. The tests share this config object with the
        // model, so a change to it is seen by the cinematic.
        soldier = GameAccessor::GetModel<SoldiersConfigModel>()->soldiersById.Values().front();
        // What the player's profile and the sound's start-up give the game: the soldier's weapon and the jingles' bus.
        Get<PlayerProgressionModel>().soldierIdToSoldierProgression.Set(soldier->id, New<SoldierProgression>());
        Get<SoundModel>().InitBus();
    }

    CameraKind ActiveKind() const { return Get<CameraModel>().ActiveCameraKind(); }
    SceneObject& Stage() const { return *ability->_root; }

    BattleCinematicService& cinematics = Get<BattleCinematicService>();
    BattlePauseService& pause = Get<BattlePauseService>();
    Handle<SoldierAbilityCinematicView> ability;
    Handle<SoldierBossEntryCinematicView> boss;
    Ref<SoldierConfig> soldier;
};

TEST_F(SoldierCinematicTest, AnAbilitysCinematicHoldsTheBattleOnItsStageUntilItIsSkipped)
{
    cinematics.LaunchSoldierAbilityCinematic(soldier->id, FxType::NONE, nullptr, "", 0);
    // The preview loads over several frames, so the test waits for it with a limit instead of
    // counting frames.
    ASSERT_TRUE(RunUntil([&] { return ability->IsShowing(); }, 10)) << "the preview comes";
    RunFrames(1);
    EXPECT_EQ(ActiveKind(), CameraKind::SOLDIER_CINEMATIC);
    EXPECT_TRUE(Stage().IsActiveInHierarchy());
    EXPECT_EQ(pause.PauseSourceCount(), 1);
    // Nothing is pressed during these 5 s; the cinematic must not run out by itself.
    RunSeconds(5);
    EXPECT_TRUE(ability->IsShowing()) << "only a skip ends it";

    cinematics.cinematicSkipped.Execute();
    RunFrames(1);
    EXPECT_FALSE(ability->IsShowing());
    EXPECT_FALSE(Stage().IsActiveInHierarchy());
    EXPECT_EQ(ActiveKind(), CameraKind::BATTLE);
    EXPECT_EQ(pause.PauseSourceCount(), 0);
    EXPECT_FALSE(Get<BattleModel>().IsPaused());
}

TEST_F(SoldierCinematicTest, TheSoldiersOwnBurstPlaysOnTheStageAndGoesBackToItsPoolWhenTheCinematicEnds)
{
    HB_FxService& effects =
        *EnvironmentExtension::GetService<HB_FxService>(*Quillon::EnvironmentManager::Instance().GetEnvironment(0));
    // The path is set before the launch, since the effect is looked up by its type when the
    // cinematic plays.
    effects.SetFxPath(FxType::ABILITY_READY, "Fx/Cinematic/Burst");
    cinematics.LaunchSoldierAbilityCinematic(soldier->id, FxType::ABILITY_READY, nullptr, "", 0);
    ASSERT_TRUE(RunUntil([&] { return ability->IsShowing(); }, 10));
    // Searched for only after the view shows, because the burst is put on the stage together with
    // the soldier. Exactly one must exist, or the pool check at the end would not tell which one
    // came back.
    const std::vector<CinematicFxView*> bursts = Global<Scenes>().FindComponents<CinematicFxView>();
    ASSERT_EQ(bursts.size(), 1u);
    AbstractFxBehaviour* burst = bursts[0];
    EXPECT_TRUE(burst->Owner().IsActiveInHierarchy());
    EXPECT_EQ(burst->Owner().transform.Position(), ability->Owner().transform.Position());

    cinematics.cinematicSkipped.Execute();
    RunFrames(1);
    // Fetching the same path again yields the same object only if the cinematic returned it to the
    // pool; otherwise a new one would be made.
    EXPECT_EQ(effects.GetFxBehaviour("Fx/Cinematic/Burst", 0), burst) << "given back, and fetched again";
}

TEST_F(SoldierCinematicTest, AnUnknownSoldierEndsTheCinematicAtOnceAndTheBattleGoesOn)
{
    // Fires the model's signal directly with an id that no soldier has. The view then has nobody
    // to show, and it must end the cinematic within a frame without keeping the pause.
    Get<BattleCinematicModel>().soldierAbilityCinematicTriggered.Execute(0xFFFFFFF0u);
    RunFrames(1);
    EXPECT_FALSE(ability->IsShowing());
    EXPECT_EQ(pause.PauseSourceCount(), 0);
    EXPECT_FALSE(Get<BattleModel>().IsPaused());
    EXPECT_EQ(ActiveKind(), CameraKind::BATTLE);
}

TEST_F(SoldierCinematicTest, APreviewThatNeverComesEndsTheCinematicOrASkipDoesSooner)
{
    // Without a template path the preview cannot be created, so the view never gets to show and
    // stays in its waiting phase.
    soldier->templatePath.clear();
    for (const bool skips : {true, false}) {
        SCOPED_TRACE(skips ? "skipped while it loads" : "given up");
        // Clears what the pass before may have stored, so that both launches start from the same
        // preferences.
        Global<Preferences>().DeleteAll();
        cinematics.LaunchSoldierAbilityCinematic(soldier->id, FxType::NONE, nullptr, "", 0);
        RunFrames(2);
        // The battle is paused already while the preview loads, which is why both ways out have to
        // give the source back.
        EXPECT_EQ(pause.PauseSourceCount(), 1);
        if (skips) {
            cinematics.cinematicSkipped.Execute();
        } else {
            // Half a second past the limit, so that the view has given up by itself.
            RunSeconds(AbstractSoldierCinematicView::PREVIEW_WAIT_LIMIT + 0.5);
        }
        RunFrames(1);
        EXPECT_FALSE(ability->IsShowing());
        EXPECT_EQ(pause.PauseSourceCount(), 0);
        EXPECT_FALSE(Get<BattleModel>().IsPaused());
        EXPECT_EQ(ActiveKind(), CameraKind::BATTLE);
        // The failed load is reported once per launch, whether the wait was skipped or ran out.
        EXPECT_EQ(console.Take("Failed to instantiate the"), 1);
    }
}

TEST_F(SoldierCinematicTest, ABossIsApproachedThenFlashedOntoTheStageAndMarkedAsIntroducedWhenSkipped)
{
    const std::string introduced = PrefHelper::FormatBossCinematic(soldier->id);
    // 0 marks the boss as not yet introduced; the skip must turn it into 1.
    Global<Preferences>().SetInt(introduced, 0);
    cinematics.LaunchBossEntryCinematic(0, soldier->id);
    RunFrames(1);
    EXPECT_EQ(pause.PauseSourceCount(), 0) << "the camera flies to the boss while the fight goes on";
    const CinematicFlashView& flash = *Global<Scenes>().FindComponents<CinematicFlashView>().at(0);
    // The order of the two waits is part of the test: the flash has to begin before the stage
    // shows, and the pause is expected only from the stage on.
    ASSERT_TRUE(RunUntil([&] { return flash.CurrentState() != CinematicFlashStateEnum::NONE; }, 5));
    ASSERT_TRUE(RunUntil([&] { return boss->IsShowing(); }, 10));
    EXPECT_EQ(pause.PauseSourceCount(), 1);
    EXPECT_EQ(ActiveKind(), CameraKind::SOLDIER_CINEMATIC);

    cinematics.cinematicSkipped.Execute();
    RunFrames(1);
    EXPECT_FALSE(boss->IsShowing());
    EXPECT_EQ(Global<Preferences>().GetInt(introduced), 1);
    EXPECT_EQ(pause.PauseSourceCount(), 0);
    EXPECT_EQ(ActiveKind(), CameraKind::BATTLE);
}

/// The boss's ability card gives its description the two lines that it has on the soldier's sheet: held to one line,
/// a Japanese description was set at 10 where the Korean one beside it stood at 14.
TEST_F(SoldierCinematicTest, EveryBosssAbilityReadsAtTheSizeOfTheSheetsInEveryLanguage)
{
    // Makes the boss count as new, so that its entry plays and the card is on a live stage where
    // its text is really laid out.
    Global<Preferences>().SetInt(PrefHelper::FormatBossCinematic(soldier->id), 0);
    cinematics.LaunchBossEntryCinematic(0, soldier->id);
    ASSERT_TRUE(RunUntil([&] { return boss->IsShowing(); }, 10));
    SoldierInfoSheetAbilityWidget& card = *boss->_soldierAbilityWidget;
    CustomText& description = card.Owner().Find("Description")->RequireComponent<CustomText>();
    const SoldiersConfigModel& soldiers = *GameAccessor::GetModel<SoldiersConfigModel>();
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        // The language is switched before the card is filled, since the name and the description
        // are looked up at that moment.
        UseSampleTexts(culture);
        for (const Ref<SoldierConfig>& each : soldiers.soldiersById.Values()) {
            const AbilityConfig& ability = *each->abilityConfigs.front();
            card.SetAbilityData(
                false, Localization::Get(ability.loc_name), true, nullptr,
                soldiers.GetAbilityBalancingDescription(each->id, Localization::Get(ability.loc_description)),
                ability.GetColor(), SoldierInfoSheetAbilityWidget::AbilityType::ACTIVE_ABILITY);
            // The text is laid out in the next frame; before that, the size read would belong to
            // the previous soldier.
            RunFrames(1);
            // Staying at 14 means that the text was not shrunk to fit. The fault check beside it
            // catches a text that kept its size but did not fit.
            EXPECT_EQ(description.GetLayout().FontSize(), 14) << culture.name << ": " << description.SeenText();
            EXPECT_EQ(description.GetLayout().GetFault(), TextLayout::Fault::NONE)
                << culture.name << ": " << description.SeenText();
        }
    }
}

} // namespace
} // namespace Testing
