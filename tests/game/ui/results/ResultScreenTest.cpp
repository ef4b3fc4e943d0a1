/*
 * Ends a battle by writing its outcome into the models, enters the reward state and follows the
 * result screen as it goes from the outcome to the objectives and rewards and on to the recap.
 * EndBattle is the common entry: it returns once the screen is there, and a test then lets time
 * run to reach the page it needs. From the recap, the tests follow the ways out, the comparison
 * popup, the soldier on the stage, the restored result and the layout in each language. The shared
 * steps are a template over the fixture, so that the same battle can be played with a local server
 * or without one for pictures.
 */
#include "base/text/Unicode.h"
#include "engine/animation/animator/Animator.h"
#include "engine/device/Preferences.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLayout.h"
#include "framework/popups/PopupManager.h"
#include "framework/states/StateMachine.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/CharacterRecap.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/player/RewardModel.h"
#include "game/data/previews/UISoldier.h"
#include "game/data/previews/UISoldiersModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/video/VideoPlayerModel.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/animation/AnimatorHelper.h"
#include "game/helpers/battle/BattleHelper.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/results/camera/RewardCameraView.h"
#include "game/ui/results/recap/BattleRecapPopup.h"
#include "support/engine/Taps.h"
#include "support/game/RewardScreenObjects.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"
#include "support/game/SystemScreenTest.h"

#include <fmt/format.h>

namespace Testing {
namespace {

constexpr const char* SCREEN = "RewardScreen_2D";
constexpr const char* ROOT = "Root";

using RewardScreenObjects::IsShown;
using RewardScreenObjects::Object;
using RewardScreenObjects::Text;

// Reads the button component on the object itself, not on one below it, so the path must name the
// button.
ButtonStateEnum StateOf(std::string_view path)
{
    return static_cast<ButtonStateEnum>(Object(path).RequireComponent<HB_StandardButton>().CurrentStateId().value);
}

// Counts children by their own switch, so the result does not depend on whether the parent is
// visible.
int ActiveChildren(std::string_view path)
{
    int count = 0;
    for (const Ref<SceneObject>& child : Object(path).Children()) {
        count += child->IsActiveSelf() ? 1 : 0;
    }
    return count;
}

// The damage per second is derived from the damage as if the fight had lasted ten seconds: 400
// gives 40. Each recap counts two kills, so the damage is the figure that tells them apart.
Ref<CharacterRecap> Recap(const Ref<SoldierConfig>& soldier, std::string_view team, float damage, bool isDead)
{
    Ref<CharacterRecap> recap = New<CharacterRecap>();
    recap->soldierConfig = soldier;
    recap->teamName = std::string(team);
    recap->damage = damage;
    recap->damagePerSecond = damage / 10;
    recap->kill = 2;
    recap->isDead = isDead;
    return recap;
}

/// A campaign battle just ended on a mission of the first chapter, and the game goes to its result.
template <class Game>
class ResultTest : public Game
{
protected:
    /// The first chapter's, unless a test plays another.
    const ChapterConfig& PlayedChapter()
    {
        // Within this template, Game means the base fixture and not the game's own class of that
        // name. The word template is needed before its member templates because the base depends
        // on the parameter.
        return *Game::template Get<CampaignsConfigModel>().chaptersById.Values().at(playedChapter);
    }

    /// A place in the configuration's chapters.
    size_t playedChapter = 0;

    // The index is a place in the played chapter, not a mission id. It goes through at(), so an
    // index outside the chapter throws.
    const MissionConfig& Mission(int index)
    {
        const uint32_t missionId = PlayedChapter().missionsIds.at(index);
        return *Game::template Get<CampaignsConfigModel>().missionsById.At(missionId);
    }

    /// The battle took `overrun` seconds longer than the time objective; one ally of two died, unless none was lost.
    void EndBattle(int missionIndex, bool won, int objectives, int previousObjectives, float overrun = 10,
                   bool isAllyLost = true)
    {
        // The game first goes to the mission choice with this mission selected, and the wait makes
        // sure that state is current before the battle is written. A test can call this several
        // times in a row, as each call passes through the mission choice again.
        GameAccessor::Execute(SelectMissionCommand{.missionId = PlayedChapter().missionsIds.at(missionIndex)});
        Game::States().template ChangeState<PVEMissionChoiceState>();
        ASSERT_TRUE(Game::RunUntil([] { return Game::States().CurrentState()->template Is<PVEMissionChoiceState>(); }));

        const auto& soldiers = Game::template Get<SoldiersConfigModel>().soldiersById.Values();
        BattleModel& battle = Game::template Get<BattleModel>();
        battle.SetBattleWon(won);
        battle.missionObjective = objectives;
        battle.previousMissionObjective = previousObjectives;
        // An overrun of 10 ends the battle ten seconds late, and -10 ends it ten seconds inside
        // the objective.
        battle.battleDuration = Mission(missionIndex).objectiveTimeOut + overrun;
        battle.alliesCharacterRecaps = {Recap(soldiers.at(0), "Blue", 400, false),
                                        Recap(soldiers.at(1), "Blue", 100, isAllyLost)};
        battle.enemiesCharacterRecaps = {Recap(soldiers.at(2), "Red", 200, true)};
        // The same object as the first ally's recap, so the best soldier is the one with 400
        // damage.
        battle.mvpCharacterRecap = battle.alliesCharacterRecaps.front();
        RewardModel& rewards = Game::template Get<RewardModel>();
        // Emptied first, since a test may end several battles on one model. A defeat leaves it
        // empty, which is how the screen gets to show that there are no rewards.
        rewards.battleRewards.Clear();
        if (won) {
            rewards.battleRewards.Set(ItemIdHelper::COMMANDER_XP, 50);
            rewards.battleRewards.Set(ItemIdHelper::CASH, 120);
        }

        // The models have to be complete before this change, because the screen is built from
        // them. The three frames after the scene is found let it fill itself in; the tests count
        // their seconds from there.
        Game::States().template ChangeState<RewardBattlePVEState>();
        ASSERT_TRUE(Game::RunUntil([] { return Global<Scenes>().Find(SCREEN) != nullptr; }));
        Game::RunFrames(3);
    }
};

/// For a new player of the real local server.
class ResultScreen : public ResultTest<ServedGameTest>
{
protected:
    // The checks are EXPECT because a constructor cannot return early through ASSERT. The popup
    // scene is loaded here for the tests that open the battle recap.
    ResultScreen()
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        Connect();
        Get<PlayerProgressionModel>().AddPlayerUnlockables({UnlockableType::NORMAL});
        GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"Popup"}});
        EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("Popup") != nullptr; }));
    }

    // The symbol is global and outlives the fixture. Two tests switch it on and leave it to this
    // destructor to switch it off for the tests that follow.
    ~ResultScreen() override { Global<SharedSymbols>().IS_NARRATIVE_VIDEOS_ENABLED = false; }

    // With a loss the header holds a skull and an overrun of ten seconds, and the names must stop
    // before them. Without one there is no skull and the battle ends ten seconds early, so the
    // survival name has to fit at a good size.
    void ExpectObjectivesNamesBesideWhatStandsAtTheirRight(bool isAllyLost)
    {
        constexpr const char* OBJECTIVES = "Root/Right/Recap/Objectives/Header";
        EndBattle(0, true, isAllyLost ? 0b001 : 0b111, 0b000, isAllyLost ? 10 : -10, isAllyLost);
        // Long enough to pass both earlier pages, so that the recap is up before anything is
        // measured.
        RunSeconds(5);
        ASSERT_TRUE(IsShown("Root/Right/Recap"));
        SceneObject& skulls = Object(fmt::format("{}/Survive/Deaths", OBJECTIVES));
        // Fatal, because the first skull is used below when an ally was lost.
        ASSERT_EQ(skulls.Children().size(), isAllyLost ? 1U : 0U);
        for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
            SCOPED_TRACE(culture.name);
            UseSampleTexts(culture);
            // The widgets on screen already hold their text, so they are told that the texts have
            // changed. The two frames after it give them time to take the new text and be laid out
            // before they are measured.
            Get<LocalizationModel>().NotifyLocalizationUpdated();
            RunFrames(2);
            CustomText& survive = Text(fmt::format("{}/Survive/Name", OBJECTIVES));
            const TextLayout& layout = survive.GetLayout();
            EXPECT_EQ(layout.GetFault(), TextLayout::Fault::NONE) << survive.SeenText();
            if (!isAllyLost) {
                // Nothing stands at the right of the name here, so the size is checked instead:
                // the name must not shrink below 16 to fit. The comparisons after this one need a
                // skull, hence the early continue.
                EXPECT_GE(layout.FontSize(), 16) << survive.SeenText();
                continue;
            }
            // Corner 2 gives the right edge and corner 0 the left one. World positions are
            // compared because the name and the skull have different parents.
            const float nameEnd = RectTransform::Of(survive.Owner()).WorldCorners()[2].x;
            EXPECT_LT(nameEnd, RectTransform::Of(*skulls.Children().front()).WorldCorners()[0].x);
            const float timeEnd =
                RectTransform::Of(Object(fmt::format("{}/Time/Name", OBJECTIVES))).WorldCorners()[2].x;
            const float overrunStart =
                RectTransform::Of(Object(fmt::format("{}/Time/Difference", OBJECTIVES))).WorldCorners()[0].x;
            // The time's name may touch the overrun, whereas the survival name has to leave a gap
            // before the skull.
            EXPECT_LE(timeEnd, overrunStart);
        }
    }
};

TEST_F(ResultScreen, AVictoryShowsTheOutcomeThenTheObjectivesAndRewardsThenTheRecap)
{
    // Follows the screen's own timing without a tap: the outcome stands alone at first, the result
    // page is up after 2.2 seconds and the recap after 4.4. This is why other tests wait 4.5
    // seconds for the recap.
    EndBattle(0, true, 0b011, 0);
    EXPECT_TRUE(IsShown(ROOT));
    EXPECT_EQ(Text("Root/BigTitle").GetText(), "VICTORY");
    EXPECT_FALSE(IsShown("Root/Right/Outcome/Stars"));
    EXPECT_FALSE(IsShown("Root/Right/Rewards/List"));
    EXPECT_FALSE(IsShown("Root/Right/Recap"));

    // The result page: the objectives met light up, and the rewards come.
    RunSeconds(2.2f);
    EXPECT_TRUE(IsShown("Root/Right/Outcome/Stars"));
    EXPECT_TRUE(IsShown("Root/Right/Rewards/List"));
    // One tile for the commander's experience and one for the cash, the two rewards that EndBattle
    // gives for a win.
    EXPECT_EQ(ActiveChildren("Root/Right/Rewards/List/Scroll/Content"), 2);
    EXPECT_FALSE(IsShown("Root/Right/Recap"));

    // The recap page.
    RunSeconds(2.2f);
    EXPECT_FALSE(IsShown("Root/BigTitle"));
    EXPECT_EQ(Text("Root/Right/Outcome/SmallTitle").GetText(), "VICTORY");
    EXPECT_EQ(Text("Root/Right/Outcome/SmallTitle").GetColor(), CustomColorHelper::SUN_YELLOW);
    EXPECT_FALSE(IsShown("Root/Right/Outcome/DefeatText"));
    EXPECT_TRUE(IsShown("Root/Right/Recap"));
    EXPECT_EQ(Text("Root/Right/Recap/Mission").GetText(), "LANDFALL");
    EXPECT_FALSE(Text("Root/Right/Recap/Arena").GetText().empty());

    // Ten seconds over the time objective, and one soldier lost.
    const std::string header = "Root/Right/Recap/Objectives/Header";
    // The name shows the time allowed, read from the mission's configuration, and the difference
    // beside it shows by how much it was missed. The duration was made from the same figure plus
    // ten seconds, so the difference is ten whatever the mission's limit is.
    EXPECT_EQ(Text(header + "/Time/Name").GetText(),
              StringFormatHelper::SecondToTime(static_cast<int>(Mission(0).objectiveTimeOut)));
    EXPECT_EQ(Text(header + "/Time/Difference").GetText(), "-" + StringFormatHelper::SecondToTime(10));
    EXPECT_EQ(ActiveChildren(header + "/Survive/Deaths"), 1);
    EXPECT_EQ(Text(header + "/Win/Name").GetColor(), CustomColorHelper::SUN_YELLOW);
    EXPECT_EQ(Text(header + "/Time/Name").GetColor(), CustomColorHelper::LOCKED_BLUE_03);

    EXPECT_TRUE(IsShown("Root/Right/Recap/Player"));
    EXPECT_FALSE(IsShown("Root/Right/Recap/DefeatBlock"));
    // The 50 points of commander experience that EndBattle put among the rewards.
    EXPECT_EQ(Text("Root/Right/Recap/Player/Won").GetText(), "+50");
    EXPECT_TRUE(IsShown("Root/LeftSide"));
    const SoldierConfig& mvp = *Get<BattleModel>().mvpCharacterRecap->soldierConfig;
    EXPECT_EQ(Text("Root/LeftSide/Name").GetText(), Unicode::ToUpper(mvp.FullName()));
    EXPECT_EQ(Text("Root/LeftSide/Name").GetColor(), CustomColorHelper::PUR_WHITE);

    // After a victory the stress lies on Continue; a defeat swaps the states of these two buttons.
    EXPECT_EQ(StateOf("Root/Right/Buttons/Continue"), ButtonStateEnum::CALL_TO_ACTION);
    EXPECT_EQ(StateOf("Root/Right/Buttons/Soldiers"), ButtonStateEnum::NORMAL);
    EXPECT_TRUE(IsShown("Root/Right/Buttons/Recap"));
    EXPECT_FALSE(IsShown("Root/Skip"));
}

// A defeat keeps the same timing but changes the recap: the defeat block replaces the player's
// experience and the objectives, and the reward list gives way to the note that there are none.
TEST_F(ResultScreen, ADefeatShowsWhyAndOffersTheSoldiersFirst)
{
    EndBattle(0, false, 0, 0);
    EXPECT_EQ(Text("Root/BigTitle").GetText(), "DEFEAT");
    // Just past the 4.4 seconds at which the recap has come up by itself.
    RunSeconds(4.5f);
    EXPECT_EQ(Text("Root/Right/Outcome/SmallTitle").GetText(), "DEFEAT");
    EXPECT_EQ(Text("Root/Right/Outcome/SmallTitle").GetColor(), CustomColorHelper::ALERT_RED);
    EXPECT_TRUE(IsShown("Root/Right/Outcome/DefeatText"));
    EXPECT_FALSE(IsShown("Root/Right/Outcome/Stars"));
    EXPECT_TRUE(IsShown("Root/Right/Recap/DefeatBlock"));
    EXPECT_FALSE(IsShown("Root/Right/Recap/Player"));
    EXPECT_FALSE(IsShown("Root/Right/Recap/Objectives"));
    EXPECT_FALSE(IsShown("Root/Right/Rewards/Title"));
    EXPECT_TRUE(IsShown("Root/Right/Rewards/None"));
    EXPECT_EQ(StateOf("Root/Right/Buttons/Continue"), ButtonStateEnum::NORMAL);
    EXPECT_EQ(StateOf("Root/Right/Buttons/Soldiers"), ButtonStateEnum::CALL_TO_ACTION);
}

TEST_F(ResultScreen, ASkipGoesStraightToTheRecapAndTheRewardsStillShow)
{
    EndBattle(0, true, 0b111, 0b111);
    Tap(Object("Root/Skip"));
    // A few frames only, well short of the time the pages take by themselves, so it must be the
    // tap that brought up the recap.
    RunFrames(3);
    EXPECT_TRUE(IsShown("Root/Right/Recap"));
    EXPECT_FALSE(IsShown("Root/BigTitle"));
    EXPECT_TRUE(IsShown("Root/Right/Rewards/List"));
    // The result page never came.
    EXPECT_FALSE(IsShown("Root/Right/Outcome/Stars"));
    // Longer than the whole sequence would have lasted. A step of it still pending after the skip
    // would bring the stars up in this time.
    RunSeconds(5);
    EXPECT_FALSE(IsShown("Root/Right/Outcome/Stars"));
}

/// The Russian label once ran out of its box on one line and under the icon.
TEST_F(ResultScreen, TheSkipLabelStandsWholeBesideItsIconInEveryLanguage)
{
    EndBattle(0, true, 0b111, 0b111);
    ASSERT_TRUE(IsShown("Root/Skip"));
    // Both edges are measured in the Skip object's own space, so they can be compared directly.
    // The icon is measured once, before the texts change, because only the label beside it depends
    // on the language.
    const float iconStart = RectTransform::Of(Object("Root/Skip/Icon")).BoundsIn(Object("Root/Skip").transform).x;
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        SCOPED_TRACE(culture.name);
        UseSampleTexts(culture);
        Get<LocalizationModel>().NotifyLocalizationUpdated();
        RunFrames(2);
        CustomText& title = Text("Root/Skip/Title");
        // Makes sure that the label has followed the change of language. Otherwise the same text
        // would be measured over and over.
        EXPECT_EQ(title.GetText(), "SKIP_VIDEO"_key.Get());
        EXPECT_EQ(title.GetLayout().GetFault(), TextLayout::Fault::NONE) << title.SeenText();
        EXPECT_LE(RectTransform::Of(title.Owner()).BoundsIn(Object("Root/Skip").transform).XMax(), iconStart);
    }
}

// "Не потерять ни одного бойца" once shrank to make room for skulls that a battle without a loss never shows, and set
// the three objectives at two thirds of their size.
TEST_F(ResultScreen, InEveryLanguageTheObjectivesNamesOfAFlawlessVictoryTakeTheWholeRow)
{
    ExpectObjectivesNamesBesideWhatStandsAtTheirRight(false);
}

// The other half of the helper: one ally lost and ten seconds over, so that both the skull and the
// overrun are there to be avoided.
TEST_F(ResultScreen, InEveryLanguageTheObjectivesNamesStopShortOfTheSkullsAndTheOverrun)
{
    ExpectObjectivesNamesBesideWhatStandsAtTheirRight(true);
}

// A first clear is a win on a mission that had no objective before. Going from none to 0b001
// selects the campaign; going from 0b001 to 0b011 is a replay and does not, nor does a loss.
TEST_F(ResultScreen, AFirstClearSelectsTheCampaignAndAReplayDoesNot)
{
    struct Case
    {
        int objectives;
        int previous;
        bool selects;
    };
    for (const Case& test : {Case{0b001, 0, true}, Case{0b011, 0b001, false}, Case{0, 0, false}}) {
        EndBattle(0, test.objectives != 0, test.objectives, test.previous);
        // Taken after EndBattle, because selecting the mission may change the context as well.
        // What is compared is therefore the effect of the result screen alone.
        const Ref<BattleContext> before = Get<TeamDeploymentModel>().CurrentBattleContext();
        RunSeconds(4.5f);
        EXPECT_EQ(Get<TeamDeploymentModel>().CurrentBattleContext() != before, test.selects) << test.objectives;
    }
}

/// The camera plays its move for the soldier, and the soldier shows once the camera has reached its victory state,
/// after a defeat too. Its stand shows with it.
TEST_F(ResultScreen, TheMostValuableSoldierStandsBehindTheRecapWhateverTheOutcome)
{
    // Both battles run in one game, so the second also checks that the stage works again after a
    // first result. The mission already had an objective, so the win is not a first clear.
    for (const bool won : {true, false}) {
        EndBattle(0, won, won ? 0b001 : 0, 0b001);
        RunSeconds(4.5f);
        const SoldierConfig& mvp = *Get<BattleModel>().mvpCharacterRecap->soldierConfig;
        // The preview and its model arrive some time after the recap, and each link can still be
        // null, so all of them are tested in turn before the visibility.
        ASSERT_TRUE(RunUntil([&] {
            const Ref<UISoldier> preview = Get<UISoldiersModel>().GetSoldier(mvp.id);
            return preview && preview->soldierRoot && preview->soldierRoot->IsActiveInHierarchy();
        })) << won;
        EXPECT_TRUE(Global<Scenes>().FindObject("/Room/Stage/Plinth")->IsActiveInHierarchy());
        const Ref<UISoldier> preview = Get<UISoldiersModel>().GetSoldier(mvp.id);
        // The soldier must hang below the stage itself, so that it moves along when the stage is
        // shifted for the shape of the screen.
        EXPECT_TRUE(preview->soldierRoot->Parent()->Path().starts_with("Room/Stage/")) << preview->soldierRoot->Path();
        EXPECT_EQ(Get<CameraModel>().GetLastAnimatorEnterState<RewardCameraView>(),
                  AnimatorHelper::CAMERA_VICTORY_FULL_HASH);
        EXPECT_TRUE(Get<CameraModel>().IsActiveCamera(CameraKind::REWARD));
        // A win cheers; a loss stays at rest.
        const Handle<Animator> body = preview->soldierAnimator;
        ASSERT_TRUE(body);
        // The hash is taken over the full path of the state, with the layer's name in front, as it
        // is compared with the full path hash of layer 0.
        const int victory = AnimationHash("Base Layer.Victory");
        // The wait is limited, and its result is the value under test: true once the cheer starts,
        // false when the limit passes without it, which is what a defeat expects.
        EXPECT_EQ(static_cast<bool>(RunUntil([&] { return body->GetCurrentState(0).fullPathHash == victory; }, 1)), won)
            << won;
    }
    // Leaving the result hides the soldier.
    Tap(Object("Root/Right/Buttons/Continue"));
    ASSERT_TRUE(RunUntil([] { return States().CurrentState()->Is<PVEMissionChoiceState>(); }));
    const SoldierConfig& mvp = *Get<BattleModel>().mvpCharacterRecap->soldierConfig;
    const Ref<UISoldier> preview = Get<UISoldiersModel>().GetSoldier(mvp.id);
    // The soldier counts as hidden when the preview is gone, when it has no model or when the
    // model is inactive.
    EXPECT_TRUE(!preview || !preview->soldierRoot || !preview->soldierRoot->IsActiveInHierarchy());
}

/// The stage keeps to the free left side of the result: farther left on a wide screen than on a squarer one, where
/// the same share of the screen is narrower in the room.
TEST_F(ResultScreen, TheStageFollowsTheShapeOfTheScreen)
{
    EndBattle(0, true, 0b001, 0b001);
    ASSERT_TRUE(RunUntil([] { return Global<Scenes>().FindObject("/Room/Stage") != nullptr; }));
    // One handle serves for both shapes, so the same stage is measured before and after the
    // change.
    const Handle<SceneObject> stage(Global<Scenes>().FindObject("/Room/Stage"));
    // First a screen of 4:3, then one of 16:9. The stage is placed anew within a frame of each
    // change, at about -1.95 and then -2.7, farther left on the wider one.
    Global<Screen>().SetResolution({2048, 1536});
    RunFrames(1);
    const float squarer = stage->transform.LocalPosition().x;
    Global<Screen>().SetResolution({1920, 1080});
    RunFrames(1);
    const float wide = stage->transform.LocalPosition().x;
    EXPECT_NEAR(squarer, -1.95f, 0.01f);
    EXPECT_NEAR(wide, -2.7f, 0.01f);
}

/// Saved at the first showing, a result comes back after a restart into the reward state, which finds no most
/// valuable soldier in memory.
TEST_F(ResultScreen, AResultShownAgainAfterARestartIsRestoredFromTheDevice)
{
    EndBattle(0, true, 0b011, 0b001);
    RunSeconds(4.5f);
    States().ChangeState<PVEMissionChoiceState>();
    // The old screen must be gone first, or the search after the second entry could find it and
    // end the wait too early.
    ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find(SCREEN) == nullptr; }));

    BattleModel& battle = Get<BattleModel>();
    // Stands in for the restart: the best soldier, the objectives and the rewards are wiped while
    // the game goes on running. The 0b011 and the 120 cash expected below can then come only from
    // what was saved at the first showing.
    battle.mvpCharacterRecap = nullptr;
    battle.missionObjective = 0;
    Get<RewardModel>().battleRewards.Clear();
    States().ChangeState<RewardBattlePVEState>();
    ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find(SCREEN) != nullptr; }));
    RunSeconds(4.5f);
    EXPECT_EQ(battle.missionObjective, 0b011);
    EXPECT_EQ(Get<RewardModel>().battleRewards.GetOr(ItemIdHelper::CASH, 0), 120);
    EXPECT_TRUE(IsShown("Root/Right/Recap"));
}

/// Once its motions have played, the recap lays nothing out again.
TEST_F(ResultScreen, AnIdleRecapLaysNothingOut)
{
    EndBattle(0, true, 0b011, 0);
    // Taken just after the screen has appeared. The count must grow from here, which proves that
    // the counter sees the recap's layout and gives the final equality its meaning.
    const int shown = Layout::RebuildCount();
    // Covers the whole sequence of pages and the motions of the recap, so that the two seconds
    // measured after it are idle ones.
    RunSeconds(8);
    const int before = Layout::RebuildCount();
    EXPECT_GT(before, shown) << "the recap's appearance is laid out";
    RunSeconds(2);
    EXPECT_EQ(Layout::RebuildCount(), before);
}

TEST_F(ResultScreen, ContinueGoesBackToTheMissionList)
{
    EndBattle(0, true, 0b001, 0b001);
    RunSeconds(4.5f);
    Tap(Object("Root/Right/Buttons/Continue"));
    EXPECT_TRUE(RunUntil([] { return States().CurrentState()->Is<PVEMissionChoiceState>(); }));
    // The flag is set while the result shows, as the hub button's test asserts, and it must be
    // cleared on the way out.
    EXPECT_FALSE(Get<PlayerSessionModel>().isChapterEndCinematic);
}

/// The header's hub button fires the trigger while the result shows, and the result goes to the hub.
TEST_F(ResultScreen, TheHeadersHubButtonLeadsToTheHub)
{
    EndBattle(0, true, 0b001, 0b001);
    RunSeconds(4.5f);
    ASSERT_TRUE(Get<PlayerSessionModel>().isChapterEndCinematic);
    // The trigger is executed directly in place of a tap on the header. Fatal above, because the
    // trigger matters only while the flag is set.
    Get<PlayerSessionModel>().chapterEndCinematicTrigger.Execute();
    EXPECT_TRUE(RunUntil([] { return States().CurrentState()->Is<HUBState>(); }));
}

/// The chapter's last mission, won with narrative videos on, but no clip that plays: the player goes on at once.
TEST_F(ResultScreen, AChapterEndWithoutAClipThatPlaysStillLetsThePlayerLeave)
{
    Global<SharedSymbols>().IS_NARRATIVE_VIDEOS_ENABLED = true;
    // Changes the loaded configuration itself, so it is done before the battle ends. The path
    // names a clip that does not exist, so no video can start.
    ChapterConfig& chapter = *Get<CampaignsConfigModel>().chaptersById.Values().front();
    chapter.outroVideoPath = "Video/NoSuchClip";
    // Missions are counted from 0, so the last of ten would be 9.
    const int last = static_cast<int>(chapter.missionsIds.size()) - 1;
    EndBattle(last, true, 0b001, 0b001);
    RunSeconds(4.5f);
    Tap(Object("Root/Right/Buttons/Continue"));
    EXPECT_TRUE(RunUntil([] { return States().CurrentState()->Is<PVEMissionChoiceState>(); }));
    // The chapter's cinematic is marked as shown in the preferences even though no clip played.
    EXPECT_EQ(Global<Preferences>().GetInt(PrefHelper::FormatChapterCinematic(chapter.id)), 1);
}

/// The hard campaign's chapters have no cinematic of their own: the last mission of one, won with narrative videos on,
/// plays the campaign's, and the mission choice comes once it ends.
TEST_F(ResultScreen, AHardChaptersEndPlaysTheCampaignsCinematic)
{
    Global<SharedSymbols>().IS_NARRATIVE_VIDEOS_ENABLED = true;
    // The video player lives in its own scene, which is loaded before the battle so that it is
    // ready when Continue is tapped.
    GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"VideoPlayer"}});
    ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find("VideoPlayer") != nullptr; }));
    const auto& chapters = Get<CampaignsConfigModel>().chaptersById.Values();
    // Turns the position of the first hard chapter into the index that PlayedChapter uses. It has
    // to be set before EndBattle and Mission are called, since both go through that chapter.
    playedChapter =
        std::ranges::find_if(chapters,
                             [](const Ref<ChapterConfig>& chapter) { return chapter->type == MissionType::HARD; }) -
        chapters.begin();
    // The condition of the test: with no path in the chapter itself, the video that plays must
    // come from elsewhere.
    ASSERT_TRUE(PlayedChapter().outroVideoPath.empty());
    const int last = static_cast<int>(PlayedChapter().missionsIds.size()) - 1;
    EndBattle(last, true, 0b001, 0b001);
    RunSeconds(4.5f);
    Tap(Object("Root/Right/Buttons/Continue"));

    const VideoPlayerModel& player = Get<VideoPlayerModel>();
    // Waits for playback before the sound and the subtitle are checked. The subtitle is read 1.5
    // seconds in, when its line is expected on screen.
    ASSERT_TRUE(RunUntil([&] { return player.IsPlaying(); }));
    EXPECT_EQ(console.Take("event:/Video/SpringTide_Outro"), 1);
    RunSeconds(1.5);
    const SceneObject& subtitle = *Global<Scenes>().FindObject("/VideoPlayer")->Find("Root/Subtitle");
    EXPECT_EQ(subtitle.RequireComponent<CustomText>().GetText(), "Voss's ledgers burned with his tollhouse.");
    // A longer limit than usual, as the video has to run to its end before the mission choice
    // comes.
    EXPECT_TRUE(RunUntil([] { return States().CurrentState()->Is<PVEMissionChoiceState>(); }, 30));
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ResultScreen, TheRecapButtonComparesBothTeams)
{
    EndBattle(0, true, 0b001, 0);
    RunSeconds(4.5f);
    Tap(Object("Root/Right/Buttons/Recap"));
    EXPECT_TRUE(RunUntil([] { return Game::Instance().popup.CurrentPopup() != nullptr; }));
    RunSeconds(1);
    SceneObject& popup = Game::Instance().popup.CurrentPopup()->Owner();
    // Counts the active rows of one column. EndBattle gives two allies and one enemy, hence 2 and
    // 1 below.
    const auto rowsOf = [&](std::string_view column) {
        int count = 0;
        for (const Ref<SceneObject>& row : popup.Find(column)->Children()) {
            count += row->IsActiveSelf() ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(rowsOf("Root/Squad"), 2);
    EXPECT_EQ(rowsOf("Root/Enemies"), 1);
}

/// The gauge of the damage tab against the best figure of the battle, on either side.
TEST_F(ResultScreen, GaugesCompareWithTheBestFigureOfTheBattle)
{
    EndBattle(0, true, 0b001, 0);
    RunSeconds(4.5f);
    Tap(Object("Root/Right/Buttons/Recap"));
    ASSERT_TRUE(RunUntil([] { return Game::Instance().popup.CurrentPopup() != nullptr; }));
    RunSeconds(1);
    // The test needs the popup's own methods, so the current popup is cast to its type; the tap on
    // the recap button is what makes that type right.
    auto& popup = static_cast<BattleRecapPopup&>(*Game::Instance().popup.CurrentPopup());
    const auto& soldiers = Get<SoldiersConfigModel>().soldiersById.Values();

    // Sorted descending, so each side's first row sets its best.
    popup.SetPopupContent({Recap(soldiers.at(0), "Blue", 50, false), Recap(soldiers.at(1), "Red", 200, false),
                           Recap(soldiers.at(2), "Red", 100, false)},
                          {});
    popup.SetContent(0);
    // The best damage is 200, so 100 gives 0.5 and 50 gives 0.25, even though the 200 belongs to
    // the other team.
    EXPECT_FLOAT_EQ(popup.GetGaugePercentage(*Recap(soldiers.at(2), "Red", 100, false), 100), 0.5f);
    EXPECT_FLOAT_EQ(popup.GetGaugePercentage(*Recap(soldiers.at(0), "Blue", 50, false), 50), 0.25f);

    // Without enemies a side compares with itself; a tab of zeros gives no quotient.
    popup.SetPopupContent({Recap(soldiers.at(0), "Blue", 40, false), Recap(soldiers.at(1), "Blue", 10, false)}, {});
    // The best is now 40, so 10 gives 0.25. A best of 200 kept from the earlier content would give
    // 0.05.
    EXPECT_FLOAT_EQ(popup.GetGaugePercentage(*Recap(soldiers.at(1), "Blue", 10, false), 10), 0.25f);
    popup.SetContent(2);
    // The figure and the best are both zero. Dividing them would give no number, so the gauge has
    // to be empty.
    EXPECT_FLOAT_EQ(popup.GetGaugePercentage(*Recap(soldiers.at(1), "Blue", 0, false), 0), 0);

    // A column holds a team's size of rows at most.
    std::vector<Ref<CharacterRecap>> six;
    // Six recaps with damages from 0 to 50, to fill the column past what it may show.
    for (int index = 0; index < 6; ++index) {
        six.push_back(Recap(soldiers.at(index), "Blue", 10.0f * static_cast<float>(index), false));
    }
    popup.SetPopupContent(six, {});
    int rows = 0;
    for (const Ref<SceneObject>& row : popup.Owner().Find("Root/Squad")->Children()) {
        rows += row->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(rows, BattleHelper::TEAM_SIZE);
}

/// Without a server, to be looked at.
class ResultScreenLook : public ResultTest<SystemScreenTest>
{
protected:
    // There is no server to send a player, so the portrait, the level and a progression for each
    // soldier are written by hand.
    ResultScreenLook()
    {
        EXPECT_TRUE(LoadConfiguration());
        PlayerProgressionModel& player = Get<PlayerProgressionModel>();
        player.AddPlayerUnlockables({UnlockableType::NORMAL});
        player.portrait = Get<ItemsConfigModel>().portraitItemsById.Keys().front();
        player.playerLevel = 2;
        player.playerXp = 140;
        // With these thresholds 140 points lie between 100 and 300, which fits level 2, with 40 of
        // the 200 points of that level gained.
        player.levelUpThresholds = {0, 100, 300};
        // The soldiers are not the player's, so their models carry the weapon of their first tier.
        for (const Ref<SoldierConfig>& soldier : Get<SoldiersConfigModel>().soldiersById.Values()) {
            Ref<SoldierProgression> progression = New<SoldierProgression>();
            progression->soldierId = soldier->id;
            player.soldierIdToSoldierProgression.Set(soldier->id, progression);
        }
    }
};

TEST_F(ResultScreenLook, Shots)
{
    EndBattle(0, true, 0b011, 0);
    // Each shot takes a second.
    Shoot("result-outcome");
    // The first shot has used one second, so this reaches 2.2 seconds, when the result page is up.
    // The next shot and the 1.5 seconds after it lead to 4.7, past the start of the recap.
    RunSeconds(1.2f);
    Shoot("result-objectives");
    RunSeconds(1.5f);
    Shoot("result-recap");
    Tap(Object("Root/Right/Buttons/Recap"));
    RunSeconds(1);
    Shoot("result-battle-recap");
    // Moves the popup to another tab; the path starts at the popup's own name.
    TapOn("BattleRecapPopup/Root/Tabs/Bar/Control");
    Shoot("result-battle-recap-control");
}

TEST_F(ResultScreenLook, DefeatShots)
{
    EndBattle(0, false, 0, 0);
    // Skips the first pages, so the picture shows the recap with its defeat block.
    RunSeconds(4.5f);
    Shoot("result-defeat");
}

} // namespace
} // namespace Testing
