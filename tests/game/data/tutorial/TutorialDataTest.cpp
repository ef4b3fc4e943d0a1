/*
 * Parses a small tutorial file into the config and drives a TutorialModel with it. Rows are joined
 * to their chains by Chain_Id_CRC; rows that fit no chain are skipped, and reported when the
 * parser is asked to. The model tests walk through the parsed steps, end the forced tutorial and
 * store the state to restore.
 */
#include "base/containers/Lists.h"
#include "engine/device/Preferences.h"
#include "game/data/tutorial/TutorialInfoParser.h"
#include "game/data/tutorial/TutorialModel.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using Testing::EngineTest;

// Mixes good rows with bad ones: cast is defined twice, and chain 7 has rows but no definition.
// The Order values 9 and 2 run against the order of the rows.
constexpr char TUTORIAL_FILE[] = R"({
    "Tutorial_Define": [
        {"Chain_Id": "cast", "Chain_Id_CRC": 1, "Forced_Tuto": true, "Chain_End": true},
        {"Chain_Id": "cast", "Chain_Id_CRC": 2},
        {"Chain_Id": "train", "Chain_Id_CRC": 3}],
    "Tutorial_Info": [
        {"Chain_Id_CRC": 1, "Order": 9, "Condition": "tutorial_continue", "Pointer": "TRUE", "Mask": "maybe",
         "loc_dialogue_key": "HELLO", "Vertical_Anchor_CRC": 2498709767},
        {"Chain_Id": "lost", "Chain_Id_CRC": 7},
        {"Chain_Id_CRC": 1, "Order": 2, "Condition": "soldier_ability", "ConditionRef": "x", "ConditionRef_CRC": 12},
        {"Chain_Id_CRC": 1, "Condition": "tutorial_continue", "ConditionRef": "header", "ConditionRef_CRC": 12}],
    "Trigger_Define": [{"Chain_Id_CRC": 3, "Type_CRC": 3921097588, "Condition_CRC": 1837442, "Value": "2"}],
    "Tutorial_Action": [{"Chain_Id_CRC": 3, "Type": "BuySale", "Type_CRC": 1281487181, "Value": "kit", "Value_CRC": 5}],
    "Tutorial_Condition": [{"Chain_Id_CRC": 3, "Type_CRC": 4199341793}, {"Chain_Id": "lost", "Chain_Id_CRC": 7}]})";

class TutorialDataTest : public EngineTest
{
protected:
    // The body runs after the members below are initialised, so config already exists here. The
    // false asks for no reports.
    TutorialDataTest() { TutorialInfoParser::Parse(TUTORIAL_FILE, *config, false); }

    Ref<TutorialsConfigModel> config = New<TutorialsConfigModel>();
    Ref<TutorialModel> tutorial = New<TutorialModel>();
};

TEST_F(TutorialDataTest, RowsJoinTheirChainsInTheOrderOfTheFile)
{
    const TutorialConfigV2& cast = *config->tutorialsById.At(1);
    EXPECT_TRUE(cast.IsForcedTutoEnd());
    // The three rows keep their places in the file; sorting by Order would put soldier_ability
    // before the row with Order 9.
    ASSERT_EQ(Count(cast.infos), 3);
    EXPECT_EQ(cast.infos[0].inputName, "tutorial_continue");
    // The name is put together from Condition and ConditionRef_CRC here, but a tutorial_continue
    // row that has a ConditionRef takes that alone.
    EXPECT_EQ(cast.infos[1].inputName, "soldier_ability_12");
    EXPECT_EQ(cast.infos[2].inputName, "header");
    EXPECT_TRUE(cast.infos[0].pointer && cast.infos[2].isContinueButton);
    // The text "maybe" is no error: it reads as false, while "TRUE" in capitals reads as true.
    EXPECT_FALSE(cast.infos[0].mask || cast.infos[1].isContinueButton);
    EXPECT_EQ(cast.infos[0].localizedDialogueKey, "HELLO");
    EXPECT_EQ(cast.infos[0].verticalAnchorEnum, TutorialPosition::bottom);

    const TutorialConfigV2& train = *config->tutorialsById.At(config->tutorialIdsByReference.At("train"));
    EXPECT_EQ(At(train.triggers, 0).type, TutorialTriggerType::Wave);
    EXPECT_EQ(At(train.triggers, 0).condition, TutorialTriggerCondition::Greater);
    EXPECT_EQ(At(train.actions, 0).type, TutorialActionType::BuySale);
    EXPECT_EQ(At(train.actions, 0).valueString, "kit");
    EXPECT_EQ(At(train.conditions, 0).type, TutorialConditionType::CheckSaleBought);
}

TEST_F(TutorialDataTest, BadRowsAreReportedOnRequestAndStopNothing)
{
    // The constructor has already parsed the same text. The counts of one below show that the
    // quiet parse reported nothing, and the count of two chains that a second parse doesn't pile
    // up.
    TutorialInfoParser::Parse(TUTORIAL_FILE, *config, true);
    EXPECT_EQ(Count(config->tutorialConfigs), 2);
    EXPECT_EQ(console.Take("Tutorial chain cast is defined twice"), 1);
    EXPECT_EQ(console.Take("Tutorial info tried to link to nonexistant chain lost"), 1);
    EXPECT_EQ(console.Take("Tutorial condition tried to link to nonexistant chain lost"), 1);
}

TEST_F(TutorialDataTest, ThereIsACurrentStepOnlyWithinTheChain)
{
    tutorial->SetCurrentTutorial(nullptr, config->tutorialsById.At(1));
    for (int step = -1; step <= 3; ++step) {
        tutorial->currentTutorialStep = step;
        // The chain has three rows, so steps 0 to 2 have an info and -1 and 3 have none. Step 1 is
        // the soldier_ability row.
        EXPECT_EQ(tutorial->CurrentInfo() != nullptr, step >= 0 && step < 3) << step;
        EXPECT_EQ(tutorial->IsCastTutorialRunning(), step == 1) << step;
    }
}

TEST_F(TutorialDataTest, AFinishedForcedTutorialEndsAgainOnlyPrematurely)
{
    std::vector<bool> notices;
    tutorial->forcedTutorialCompleted.Bind({tutorial.Get(), [&](bool isPremature) { notices.push_back(isPremature); }});
    tutorial->dragTargetGridIndex = 4;

    tutorial->SetForcedTutorialComplete(true, false);
    tutorial->SetForcedTutorialComplete(true, false);
    tutorial->SetForcedTutorialComplete(true, true);
    EXPECT_FALSE(tutorial->IsDragTutorialRunning());

    tutorial->Reset();
    tutorial->SetForcedTutorialComplete(true, true);
    // Four calls give two notices: the repeated ordinary ending is told once, and so is the
    // premature one, which is made both before and after Reset.
    EXPECT_EQ(notices, (std::vector{false, true}));
    EXPECT_TRUE(tutorial->IsForcedTutorialComplete());
}

TEST_F(TutorialDataTest, AnEmptyStateToRestoreLeavesNoPreference)
{
    tutorial->SetForcedRestoreStateName("HubState");
    EXPECT_EQ(tutorial->ForcedRestoreStateName(), "HubState");
    // An empty name removes the key rather than storing an empty text.
    tutorial->SetForcedRestoreStateName("");
    EXPECT_FALSE(Global<Preferences>().HasKey("forced_tuto_state"));
}

} // namespace
} // namespace Halberd
