/*
 * Drives the chapter bar of the mission choice screen and the reward popup behind it, and reads
 * the outcome from the scene tree: texts, button states and which objects are active. In the tests
 * with a server, the fixture loads configuration, texts and the popup scene and connects; a test
 * then changes the progression, enters the mission choice state, taps the chest and reads the
 * rows. Progression is set before the screen is entered, so that the screen opens on it. One test
 * fills a single row from hand-made records, another counts layout rebuilds, and the last fixture
 * takes pictures without a server.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextFitCheck.h"
#include "framework/popups/PopupManager.h"
#include "framework/states/StateMachine.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionObjective.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/objectives/ObjectiveUIData.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/MissionStates.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardIconButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/results/chapters/ChapterRewardPopUp.h"
#include "game/ui/results/objectives/ObjectiveWidgets.h"
#include "support/engine/Taps.h"
#include "support/game/GermanReadings.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"
#include "support/game/SystemScreenTest.h"

namespace Testing {
namespace {

// The path starts at the scene's root object, which bears the same name as the scene, because
// InScreen looks it up from the scene itself.
constexpr const char* COMPLETION = "MissionChoiceScreen/Root/Chapters/Completion";

// The scene has to be loaded and the path has to exist, since the object is returned by reference.
// GoogleTest's ASSERT macros need a function that returns void, so a missing path is reported by
// EXPECT, with the path in the message.
SceneObject& InScreen(std::string_view path)
{
    SceneObject* found = Global<Scenes>().Find("MissionChoiceScreen")->Find(path);
    EXPECT_TRUE(found) << path;
    return *found;
}

// The button keeps its state as an id, whose value is the number of a ButtonStateEnum entry. The
// cast lets the tests compare by name.
ButtonStateEnum StateOf(const HB_AbstractStateButton& button)
{
    return static_cast<ButtonStateEnum>(button.CurrentStateId().value);
}

/// The chapter bar of the first chapter, for a new player of the real local server, and the popup it opens.
class ChapterRewards : public ServedGameTest
{
protected:
    // A constructor cannot use ASSERT, hence the EXPECT checks: a failed load is reported and the
    // set-up goes on. The popup scene loads over some frames, so it is waited for before the
    // connection is made.
    ChapterRewards()
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"Popup"}});
        EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("Popup") != nullptr; }));
        Connect();
        Get<PlayerProgressionModel>().AddPlayerUnlockables({UnlockableType::NORMAL});
    }

    // First in the order of the map's values, which the tests take to be the chapter named
    // "CHAPTER 01". The reference is to the model's own object.
    const ChapterConfig& FirstChapter() { return *Get<CampaignsConfigModel>().chaptersById.Values().front(); }

    // The mission is selected before the state changes, so the state is entered with the first
    // chapter's mission chosen. The half second after the scene is found lets the screen run
    // before it is read. A failed ASSERT leaves this helper only, and the calling test goes on.
    void EnterChapter()
    {
        GameAccessor::Execute(SelectMissionCommand{.missionId = FirstChapter().missionsIds.front()});
        States().ChangeState<PVEMissionChoiceState>();
        ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find("MissionChoiceScreen") != nullptr; }));
        RunSeconds(0.5);
    }

    /// Every mission of the first chapter won with all its objectives.
    void CompleteFirstChapter()
    {
        const std::vector<uint32_t> missions = FirstChapter().missionsIds;
        // This edits the player's record on the server's side, giving each mission of the chapter
        // the full objective mask.
        Arrange([&](GameServer::Player& edited) {
            for (const uint32_t missionId : missions) {
                edited.record.missionIdToObjectives.Set(missionId, MissionObjective::ALL);
            }
        });
        // The start-up counts the objectives of each chapter from the missions'.
        const uint32_t chapterId = FirstChapter().id;
        // The constructor has already connected, so the start-up's count is done by hand here. It
        // is set to the same total that the bar is measured against, which makes the chapter full.
        Get<PlayerProgressionModel>().chapterIdToObjectivesCount.Set(
            chapterId, Get<CampaignsConfigModel>().GetChapterObjectivesCount(chapterId));
    }

    // The icon button sits somewhere below the bar, so it is found by its component rather than by
    // a path. The bar must be on screen, so EnterChapter comes first.
    HB_StandardIconButton& Chest() { return *InScreen(COMPLETION).GetComponentInChildren<HB_StandardIconButton>(); }

    // Needs EnterChapter to have run. The popup appears some frames after the tap, and the half
    // second after that lets its rows be filled before a test reads them. The cast is unchecked:
    // the current popup has to be the chapter rewards one.
    ChapterRewardPopUp& OpenPopup()
    {
        Tap(Chest().Owner());
        EXPECT_TRUE(RunUntil([] { return Game::Instance().popup.CurrentPopup() != nullptr; }));
        RunSeconds(0.5);
        return static_cast<ChapterRewardPopUp&>(*Game::Instance().popup.CurrentPopup());
    }

    /// The rows shown, top to bottom.
    static std::vector<SceneObject*> Rows(ChapterRewardPopUp& popup)
    {
        std::vector<SceneObject*> rows;
        // The content may hold inactive children too, and these are left out. IsActiveSelf asks
        // for the row's own switch, whatever its parents' are.
        for (const Ref<SceneObject>& row : popup.Owner().Find("Root/List/Viewport/Content")->Children()) {
            if (row->IsActiveSelf()) {
                rows.push_back(row.Get());
            }
        }
        return rows;
    }

    static std::string Name(SceneObject& row)
    {
        return row.Find("Info/Text/Name")->RequireComponent<CustomText>().GetText();
    }
    // The button component sits on or below the object named "Button", so the object's own
    // visibility and the component's state are read separately.
    static HB_StandardButton& Button(SceneObject& row)
    {
        return *row.Find("Button")->GetComponentInChildren<HB_StandardButton>();
    }
};

// A new player sees a bar at zero, a chest in its plain state and two rows. Tapping the first
// row's button closes the popup.
TEST_F(ChapterRewards, TheChapterBarShowsItsProgressAndOpensTheRewardsOfEveryChapter)
{
    EnterChapter();
    ASSERT_TRUE(InScreen(COMPLETION).IsActiveInHierarchy());
    // The total comes from the configuration, so the expected text follows the content when
    // objectives are added or removed.
    const int total = Get<CampaignsConfigModel>().GetChapterObjectivesCount(FirstChapter().id);
    EXPECT_EQ(
        InScreen("MissionChoiceScreen/Root/Chapters/Completion/Progress/Text").RequireComponent<CustomText>().GetText(),
        fmt::format("0/{}", total));
    EXPECT_EQ(StateOf(Chest()), ButtonStateEnum::NORMAL);

    ChapterRewardPopUp& popup = OpenPopup();
    const std::vector<SceneObject*> rows = Rows(popup);
    // Fatal on purpose, because the lines below index both rows.
    ASSERT_EQ(rows.size(), 2u);
    // The first chapter is under way from the start, with a way to play it; the second is locked.
    EXPECT_EQ(Name(*rows[0]), "CHAPTER 01");
    EXPECT_EQ(StateOf(Button(*rows[0])), ButtonStateEnum::CALL_TO_ACTION);
    EXPECT_TRUE(rows[1]->Find("Locked")->IsActiveInHierarchy());
    EXPECT_FALSE(rows[1]->Find("Button")->IsActiveInHierarchy());
    EXPECT_FALSE(rows[0]->Find("RewardsArea/Rewards/Scroll/Content")->Children().empty());

    Tap(Button(*rows[0]).Owner());
    EXPECT_TRUE(RunUntil([] { return Game::Instance().popup.CurrentPopup() == nullptr; }));
}

// The whole claim: the chest calls for attention, the claimable chapter heads the list, and once
// claimed it moves to the end as collected. The chapter is completed before the screen is entered,
// since the chest is read right after.
TEST_F(ChapterRewards, AFullChapterIsClaimedFirstThenListedAsCollected)
{
    CompleteFirstChapter();
    EnterChapter();
    EXPECT_EQ(StateOf(Chest()), ButtonStateEnum::CALL_TO_ACTION);

    ChapterRewardPopUp& popup = OpenPopup();
    std::vector<SceneObject*> rows = Rows(popup);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(Name(*rows[0]), "CHAPTER 01");
    EXPECT_EQ(StateOf(Button(*rows[0])), ButtonStateEnum::HIGHLIGHT);

    Tap(Button(*rows[0]).Owner());
    // The claim has arrived once the client's list of rewarded chapters is no longer empty. The
    // locked rows are checked straight after, within the second before they are filled again.
    ASSERT_TRUE(RunUntil([] { return !Get<PlayerProgressionModel>().chapterIdRewarded.empty(); }));
    // The rows lock at once, and are filled again a second later.
    for (SceneObject* row : Rows(popup)) {
        EXPECT_EQ(StateOf(Button(*row)), ButtonStateEnum::LOCK);
    }
    // A little over the one second that the rows stay locked. They are then collected anew,
    // because the claimed chapter has changed its place.
    RunSeconds(1.2f);
    rows = Rows(popup);
    EXPECT_EQ(Name(*rows.back()), "CHAPTER 01");
    EXPECT_TRUE(rows.back()->Find("Collected")->IsActiveInHierarchy());
    // The list on the server's side is compared whole, so a claim that was not saved, a second
    // entry or another chapter's id would all fail here.
    EXPECT_EQ(Saved().chapterIdRewarded, std::vector<uint32_t>{FirstChapter().id});
}

/// After a battle that won an objective, the bar counts up from the count before it, and the flag is cleared once the
/// screen has refreshed.
TEST_F(ChapterRewards, TheBarCountsUpAfterABattle)
{
    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    // The bar starts from 2, the count before the battle, and ends at 3, the count now. The flag
    // set below asks for the animation.
    Get<PlayerSessionModel>().previousChapterCompletion = 2;
    player.chapterIdToObjectivesCount.Set(FirstChapter().id, 3);
    player.playMissionProgressionAnimation = true;

    // The same steps as EnterChapter, but with two seconds at the end instead of half a second, so
    // that the count has finished before the text and the gauge are read.
    GameAccessor::Execute(SelectMissionCommand{.missionId = FirstChapter().missionsIds.front()});
    States().ChangeState<PVEMissionChoiceState>();
    ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find("MissionChoiceScreen") != nullptr; }));
    RunSeconds(2);
    EXPECT_FALSE(player.playMissionProgressionAnimation);
    const int total = Get<CampaignsConfigModel>().GetChapterObjectivesCount(FirstChapter().id);
    const CustomText& text =
        InScreen("MissionChoiceScreen/Root/Chapters/Completion/Progress/Text").RequireComponent<CustomText>();
    EXPECT_EQ(text.GetText(), fmt::format("3/{}", total));
    const Image& gauge = InScreen("MissionChoiceScreen/Root/Chapters/Completion/Gauge/Fill").RequireComponent<Image>();
    // The gauge is the share of the chapter's total: in a chapter of 12 objectives the text would
    // read 3/12 and the fill would be 0.25.
    EXPECT_FLOAT_EQ(gauge.FillAmount(), 3.0f / static_cast<float>(total));
}

/// Each form of a row, from its record alone.
TEST_F(ChapterRewards, ARowTakesItsFormFromItsRecord)
{
    // The popup is opened for its list widget alone. The test then overwrites the first row with
    // its own records, so the player's progression plays no part.
    EnterChapter();
    ChapterRewardPopUp& popup = OpenPopup();
    ObjectiveListWidget& list = popup.Owner().RequireComponent<ObjectiveListWidget>();
    // What a record should make visible. The state is compared only where the button shows, so in
    // the cases with a hidden button its value has no effect.
    struct Case
    {
        const char* form;
        ObjectiveUIData data;
        bool showsButton;
        ButtonStateEnum state;
        bool showsLocked;
        bool showsLevel;
        bool showsCollected;
    };
    // The lock, collected and level fields keep their defaults here; the cases that need them set
    // them afterwards on their own copy.
    const auto record = [](int current, int goal, bool hasLink) {
        return ObjectiveUIData{.name = "Step",
                               .currentQuantity = current,
                               .quantity = goal,
                               .hasLink = hasLink,
                               .claimText = "Claim",
                               .goText = "Go",
                               .requiredLevelText = "PLAYER_LEVEL_REQUIREMENT"_key};
    };
    // At 1 of 3 the link decides: with one the button invites the player to go, without one it is
    // locked. At 3 of 3 the button is highlighted for the claim.
    std::vector<Case> cases = {
        {"under way, with a link", record(1, 3, true), true, ButtonStateEnum::CALL_TO_ACTION, false, false, false},
        {"under way, without a link", record(1, 3, false), true, ButtonStateEnum::LOCK, false, false, false},
        {"at its goal, with a link", record(3, 3, true), true, ButtonStateEnum::HIGHLIGHT, false, false, false},
    };
    // A forced lock wins over a reached goal, but unlike an ordinary lock it keeps the button in
    // sight and hides the Locked block.
    Case forced{"at its goal, forced locked", record(3, 3, true), true, ButtonStateEnum::LOCK, false, false, false};
    forced.data.isForcedLocked = true;
    Case locked{"locked without a level", record(0, 3, true), false, ButtonStateEnum::LOCK, true, false, false};
    locked.data.isLocked = true;
    // Only the minimum level differs from the case before, and it alone brings up the level line
    // inside the Locked block.
    Case level{"locked with a level", record(0, 3, true), false, ButtonStateEnum::LOCK, true, true, false};
    level.data.isLocked = true;
    level.data.minLevel = 5;
    Case collected{"collected, link or not", record(3, 3, true), false, ButtonStateEnum::LOCK, false, false, true};
    collected.data.isCollected = true;
    // The cases are copied into the vector, so the level record is still whole for its second use
    // after the loop.
    cases.insert(cases.end(), {forced, locked, level, collected});

    for (const Case& test : cases) {
        // The same row is filled again for each case, so whatever a case turned on must be turned
        // off by the next. The collected case, for one, follows a locked one and has to hide its
        // Locked block.
        list.SetObjective(0, test.data, {}, {}, {});
        SceneObject& row = list.Rows().front()->Owner();
        EXPECT_EQ(row.Find("Button")->IsActiveInHierarchy(), test.showsButton) << test.form;
        if (test.showsButton) {
            EXPECT_EQ(StateOf(Button(row)), test.state) << test.form;
        }
        EXPECT_EQ(row.Find("Locked")->IsActiveInHierarchy(), test.showsLocked) << test.form;
        EXPECT_EQ(row.Find("Locked/Level")->IsActiveInHierarchy(), test.showsLevel) << test.form;
        EXPECT_EQ(row.Find("Collected")->IsActiveInHierarchy(), test.showsCollected) << test.form;
        EXPECT_EQ(row.Find("Info/Text/Progression")->IsActiveInHierarchy(), !test.data.isCollected) << test.form;
    }
    // The row was last filled as collected, with no level of its own set. The text still reads 5
    // because it was written by the level case, the last one to give a minimum level, so the order
    // of the cases matters here.
    CustomText& levelText = list.Rows().front()->Owner().Find("Locked/Level")->RequireComponent<CustomText>();
    EXPECT_EQ(levelText.GetText(), "REACH LEVEL 5");

    // Made by its recipe, filled with the level, so that the checks read it in every language without guessing.
    Global<TextFitCheck>();
    ReadOtherLanguagesFromGermanOnly({{"PLAYER_LEVEL_REQUIREMENT", "Erreiche Stufe {:PlayerLevel}"}});
    // Filled a second time so that the text is made from the German sentence just given. With
    // level 5, "Erreiche Stufe {:PlayerLevel}" becomes "ERREICHE STUFE 5", the single variant
    // expected below.
    list.SetObjective(0, level.data, {}, {}, {});
    EXPECT_FALSE(levelText.IsReadByGuessing());
    const std::vector<TextVariant> variants = levelText.Variants();
    ASSERT_EQ(variants.size(), 1u);
    EXPECT_EQ(variants[0].text, "ERREICHE STUFE 5");
}

/// Once the bar has shown its chapter, an idle mission list lays nothing out again.
TEST_F(ChapterRewards, AnIdleMissionListWithItsChapterBarLaysNothingOut)
{
    EnterChapter();
    RunSeconds(3);
    const int before = Layout::RebuildCount();
    // Shows that the counter does count. Without this, two equal zeros would pass the comparison
    // below.
    ASSERT_GT(before, 0);
    RunSeconds(2);
    EXPECT_EQ(Layout::RebuildCount(), before);
}

/// Without a server, to be looked at: the first chapter done but for one objective, the second one unlocked.
class ChapterRewardsLook : public SystemScreenTest
{
};

TEST_F(ChapterRewardsLook, Shots)
{
    ASSERT_TRUE(LoadConfiguration());
    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    player.AddPlayerUnlockables({UnlockableType::NORMAL});
    const CampaignsConfigModel& campaigns = Get<CampaignsConfigModel>();
    const std::vector<Ref<ChapterConfig>> chapters = campaigns.chaptersById.Values();
    player.chapterIdToUnlockState.Set(chapters.at(0)->id, true);
    // The first chapter gets its full number of objectives and the second gets 2, so the popup
    // shows two chapters at different stages.
    player.chapterIdToObjectivesCount.Set(chapters.at(0)->id, campaigns.GetChapterObjectivesCount(chapters.at(0)->id));
    player.chapterIdToUnlockState.Set(chapters.at(1)->id, true);
    player.chapterIdToObjectivesCount.Set(chapters.at(1)->id, 2);
    // The server gives a progression for every soldier, the locked ones too; a soldier's tokens are shown by it.
    for (const Ref<SoldierConfig>& soldier : Get<SoldiersConfigModel>().soldiersById.Values()) {
        Ref<SoldierProgression> progression = New<SoldierProgression>();
        progression->soldierId = soldier->id;
        player.soldierIdToSoldierProgression.Set(soldier->id, progression);
    }
    // And a stock line for each soldier's tokens.
    for (const uint32_t tokenId : Get<ItemsConfigModel>().tokenIdsBySoldierId.Values()) {
        // A quantity of zero is still an entry in the stock, which differs from having no entry at
        // all.
        player.itemStock.itemIdToQuantity.Set(tokenId, 0);
    }

    GameAccessor::Execute(SelectMissionCommand{.missionId = chapters.at(0)->missionsIds.front()});
    States().ChangeState<PVEMissionChoiceState>();
    ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find("MissionChoiceScreen") != nullptr; }));
    RunSeconds(0.5);
    Shoot("mission-choice-chapter-complete");
    Tap(*InScreen(COMPLETION).GetComponentInChildren<HB_StandardIconButton>()->Owner().Parent());
    ASSERT_TRUE(RunUntil([] { return Game::Instance().popup.CurrentPopup() != nullptr; }));
    // The reward tiles come in one after another.
    RunSeconds(3);
    Shoot("chapter-rewards");
}

} // namespace
} // namespace Testing
