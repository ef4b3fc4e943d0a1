/*
 * Checks the static rules of the team set-up without opening its view: which numbers a soldier's
 * fields accept, and how list positions and status values convert. The limits are taken from the
 * loaded stat tables, so the tests follow the configuration.
 */
#include "game/ui/manual-setup/TeamManualSetupView.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "game/data/stats/StatFormulas.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using Param = TeamManualSetupView::SoldierParam;

/// The game's configuration, whose stat tables bound a soldier's rank and gear level.
class TeamManualSetupViewTest : public GameTest
{
protected:
    TeamManualSetupViewTest() : GameTest(ContextStart::AT_ONCE, Mode::QA_TOOL) { EXPECT_TRUE(LoadConfiguration()); }
};

TEST_F(TeamManualSetupViewTest, OnlyNumbersThatTheStatTablesReachAreTaken)
{
    const StatFormulas& formulas = Global<StatFormulas>();
    // Ranks count from 1 and gear levels from 0: with five entries in each table, ranks run from 1
    // to 5 and gear from 0 to 4.
    const int lastRank = Count(formulas.rankToRankMod);
    const int lastGear = Count(formulas.gradeToGradMod) - 1;
    // Keeps the lowest and highest cases apart; with a single entry they would test the same
    // number twice.
    ASSERT_GT(lastRank, 1);
    ASSERT_GT(lastGear, 0);
    const struct
    {
        Param param;
        int value;
        bool isTaken;
    } cases[] = {
        {Param::Level, 0, false},      {Param::Level, 1, true},
        {Param::Level, 30, true},      {Param::Rank, 0, false},
        {Param::Rank, -1, false},      {Param::Rank, 1, true},
        {Param::Rank, lastRank, true}, {Param::Rank, lastRank + 1, false},
        {Param::Gear, -1, false},      {Param::Gear, 0, true},
        {Param::Gear, lastGear, true}, {Param::Gear, lastGear + 1, false},
    };
    for (const auto& [param, value, isTaken] : cases) {
        // One line serves every case, so the message adds the field's number and the value to tell
        // which failed.
        EXPECT_EQ(TeamManualSetupView::IsInRange(param, value), isTaken) << static_cast<int>(param) << " " << value;
    }
}

TEST_F(TeamManualSetupViewTest, StatusesMapToTheirListPositionsAndBack)
{
    // Goes from position to status and back, without naming the status numbers. The two checks
    // below cover input outside the list.
    for (const int position : {0, 1, 2}) {
        EXPECT_EQ(TeamManualSetupView::GetStatusDropdownValue(TeamManualSetupView::GetSoldierStatusValue(position)),
                  position);
    }
    EXPECT_EQ(TeamManualSetupView::GetSoldierStatusValue(7), 4) << "any other position is the boss";
    EXPECT_EQ(TeamManualSetupView::GetStatusDropdownValue(0), 2) << "an unset status shows as the boss";
}

} // namespace
} // namespace Testing
