/*
 * Runs the name check over a small tutorial file and compares the problems it finds with a fixed
 * list. The file's chain SOUND uses names that the game's states and popups can resolve, and LOST
 * uses names that they cannot, so the list must hold LOST rows alone. The same text may be right
 * in one cell and wrong in another: HUBState passes as the value of a condition but is refused as
 * the state or the popup of a trigger.
 */
#include "game/tutorial/TutorialNameCheck.h"

#include "game/app/setup/GameSetup.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

/// One chain that names what the game has, and one that names what it lacks, each in a trigger, an action and a
/// condition. A sub-state is no application state that an action can wait for.
constexpr char TUTORIAL_FILE[] = R"({
    "Tutorial_Define": [{"Chain_Id": "SOUND", "Chain_Id_CRC": 1}, {"Chain_Id": "LOST", "Chain_Id_CRC": 2}],
    "Tutorial_Info": [],
    "Trigger_Define": [
        {"Chain_Id_CRC": 1, "Type_CRC": 900484722, "Item": "tactical_deploy_sub"},
        {"Chain_Id_CRC": 1, "Type_CRC": 1693743968, "Item": "TamberlinChoicePopup"},
        {"Chain_Id_CRC": 1, "Type_CRC": 2275421760, "Item": "anything: a chain is checked by the tables"},
        {"Chain_Id": "LOST", "Chain_Id_CRC": 2, "Type_CRC": 900484722, "Item": "HUBB"},
        {"Chain_Id": "LOST", "Chain_Id_CRC": 2, "Type_CRC": 3342230955, "Item": "HUBState"},
        {"Chain_Id": "LOST", "Chain_Id_CRC": 2, "Type_CRC": 1693743968, "Item": "HUBState"}],
    "Tutorial_Action": [
        {"Chain_Id_CRC": 1, "Type_CRC": 1491719082, "Value": "TamberlinChoicePopup"},
        {"Chain_Id_CRC": 1, "Type_CRC": 721543827, "Value": "GachaContentState"},
        {"Chain_Id_CRC": 1, "Type_CRC": 377705946, "Value": "TeamDeploymentState"},
        {"Chain_Id": "LOST", "Chain_Id_CRC": 2, "Type_CRC": 561598633, "Value": "TamberlinPopup"},
        {"Chain_Id": "LOST", "Chain_Id_CRC": 2, "Type_CRC": 721543827, "Value": "HUB"},
        {"Chain_Id": "LOST", "Chain_Id_CRC": 2, "Type_CRC": 377705946, "Value": "PickTeamSubState"}],
    "Tutorial_Condition": [
        {"Chain_Id_CRC": 1, "Type_CRC": 1001650162, "Value": "HUBState"},
        {"Chain_Id": "LOST", "Chain_Id_CRC": 2, "Type_CRC": 1001650162, "Value": "TamberlinChoicePopup"}]})";

using TutorialNameCheckTest = Testing::GameTest;

TEST_F(TutorialNameCheckTest, EveryNameThatLeadsNowhereIsRefusedWithItsChainAndItsCell)
{
    // Rows are counted from zero within their own sheet. Three SOUND rows come first among the
    // triggers, so the LOST ones are 3, 4 and 5, while the single LOST condition is row 1.
    const std::vector<std::string> expected = {
        "Trigger_Define 3 Item: LOST names no state 'HUBB'",
        "Trigger_Define 4 Item: LOST names no state 'HUBState'",
        "Trigger_Define 5 Item: LOST names no popup 'HUBState'",
        "Tutorial_Action 3 Value: LOST names no popup 'TamberlinPopup'",
        "Tutorial_Action 4 Value: LOST names no application state 'HUB'",
        "Tutorial_Action 5 Value: LOST names no application state 'PickTeamSubState'",
        "Tutorial_Condition 1 Value: LOST names no application state 'TamberlinChoicePopup'",
    };
    std::vector<std::string> found;
    for (const TutorialNameProblem& problem : FindTutorialNamesLeadingNowhere(TUTORIAL_FILE, GameSetup().States())) {
        // Each problem becomes one line of text, so a failed comparison shows the sheet, row,
        // column and reason together.
        found.push_back(fmt::format("{} {} {}: {}", problem.sheet, problem.row, problem.column, problem.reason));
    }
    // Comparing the whole list also fails on an extra problem, such as one for a SOUND row, and on
    // a changed order of sheets or rows.
    EXPECT_EQ(found, expected);
}

} // namespace
} // namespace Halberd
