/*
 * Checks the value rules behind the deployment screens: which commands count as equal, when two
 * pick-team contexts mean the same mission, and what a clean-up resets. Equality is tested through
 * AnyCommand, so commands of different types can be compared as well. The contexts and the screen
 * state are plain objects here, built and changed by the tests without running any screen.
 */
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/StateContexts.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using DeploymentCommandsTest = Testing::EngineTest;

// One row of the table: two commands, whether they must be equal, and a name that a failed check
// prints.
struct EqualityCase
{
    const char* name;
    AnyCommand first;
    AnyCommand second;
    bool isEqual;
};

TEST_F(DeploymentCommandsTest, QuickTapsBecomeOneOnlyWhereTheCommandSaysSo)
{
    // Equality is not a plain comparison of fields. Two identical swaps differ, since a second
    // swap would undo the first, while two missions with extra 5 and 6 are equal because extra is
    // left out.
    const std::vector<EqualityCase> cases = {
        {"two deploys", TeamDeploymentDeployCommand{}, TeamDeploymentDeployCommand{}, true},
        {"two next opponents", TeamDeploymentNewOpponentCommand{}, TeamDeploymentNewOpponentCommand{}, false},
        {"find-item event against the plain one", SelectFindItemEventCommand{{.eventId = 3}},
         SelectEventCommand{.eventId = 3}, true},
        {"events that differ", SelectEventCommand{.eventId = 3}, SelectEventCommand{.eventId = 4}, false},
        {"missions whose extra differs",
         SelectMissionCommand{.missionId = 2, .mode = GameMode::GUILD_ENLIST, .extra = 5},
         SelectMissionCommand{.missionId = 2, .mode = GameMode::GUILD_ENLIST, .extra = 6}, true},
        {"one mission in two modes", SelectMissionCommand{.missionId = 2, .mode = GameMode::CAMPAIGN},
         SelectMissionCommand{.missionId = 2, .mode = GameMode::EVENT}, false},
        {"an add and a remove", PickTeamAddSoldierToTeamCommand{.soldierId = 9},
         PickTeamRemoveSoldierFromTeamCommand{.soldierId = 9}, false},
        {"two removes", PickTeamRemoveSoldierFromTeamCommand{.soldierId = 9},
         PickTeamRemoveSoldierFromTeamCommand{.soldierId = 9}, true},
        {"two swaps", PlaceSoldierOnGridPointCommand{.toGridSlotIndex = 1},
         PlaceSoldierOnGridPointCommand{.toGridSlotIndex = 1}, false},
        {"one screen twice", OpenTeamDeploymentScreenCommand{.mode = GameMode::PVP},
         OpenTeamDeploymentScreenCommand{.mode = GameMode::PVP}, true},
    };
    for (const EqualityCase& row : cases) {
        EXPECT_EQ(row.first == row.second, row.isEqual) << row.name;
        // The comparison is repeated the other way round because a row may hold two types, each
        // with its own rule, and the answers must agree.
        EXPECT_EQ(row.second == row.first, row.isEqual) << row.name;
        if (row.isEqual) {
            // Equal commands must share a hash code, or a lookup by hash would miss the match.
            // Unequal ones may collide, so they are not checked.
            EXPECT_EQ(row.first.GetHashCode(), row.second.GetHashCode()) << row.name;
        }
    }
}

TEST_F(DeploymentCommandsTest, PickTeamContextsCompareByTheirMissionOnly)
{
    PickTeamOrderEventStateContext event(4, 5);
    PickTeamOrderEventStateContext outOfTarget(4, 5);
    outOfTarget.AddOutOfTargetParam();
    EXPECT_TRUE(event.IsEqualTo(&outOfTarget));
    EXPECT_TRUE(event.IsEventMissionSet());
    EXPECT_FALSE(PickTeamOrderEventStateContext().IsEventMissionSet());

    // The three ids match those of withFlow, but the fourth value is never given. That alone
    // leaves the mission unset and makes the two contexts differ.
    PickTeamOrderPVEStateContext withoutFlow;
    withoutFlow.campaignID = 1;
    withoutFlow.chapterID = 2;
    withoutFlow.missionID = 3;
    const PickTeamOrderPVEStateContext withFlow(1, 2, 3, 0);
    EXPECT_FALSE(withoutFlow.IsPVEMissionSet());
    EXPECT_TRUE(withFlow.IsPVEMissionSet());
    EXPECT_FALSE(withoutFlow.IsEqualTo(&withFlow));
    EXPECT_FALSE(withFlow.IsEqualTo(&event));

    const PickTeamOrderGuildEnlistmentStateContext empty;
    EXPECT_TRUE(empty.IsEqualTo(New<PickTeamOrderGuildEnlistmentStateContext>().Get()));
    // An assignment of 0 is a real value and not the same as none: two empty contexts are equal,
    // an empty one and a 0 are not.
    EXPECT_FALSE(empty.IsEqualTo(New<PickTeamOrderGuildEnlistmentStateContext>(0).Get()));
}

TEST_F(DeploymentCommandsTest, ACleanUpForgetsTheVisitButKeepsTheTeamAndTheMode)
{
    TeamDeploymentStateContext context;
    context.gameMode = GameMode::PVP;
    context.currentOpponentIndex = 2;
    context.opponentsData = OpponentsData{};
    context.gridThreats = {60, 30, 10};
    context.headerSubTitle = "1-A";
    int heard = 0;
    // Bound before the clean-up and fired after it, so a count of 0 shows that CleanUp also
    // removes the listeners.
    context.onMatchesReceived.Bind({&context, [&] { ++heard; }});
    context.CleanUp();
    context.MatchesReceived();

    EXPECT_TRUE(context.IsPVPMode());
    EXPECT_EQ(context.currentOpponentIndex, 0);
    EXPECT_FALSE(context.opponentsData);
    EXPECT_TRUE(context.gridThreats.empty());
    EXPECT_EQ(context.headerSubTitle, "1-A");
    EXPECT_EQ(heard, 0);
}

} // namespace
} // namespace Halberd
