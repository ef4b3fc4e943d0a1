/*
 * Checks that DateModel counts server time from the moment it is set, and that it keeps its last
 * good dates when new ones can't be parsed.
 */
#include "game/data/time/DateModel.h"
#include "engine/loop/Clock.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using DateModelTest = Testing::EngineTest;

TEST_F(DateModelTest, ServerTimeIgnoresTheDevicesClock)
{
    DateModel date;
    TestClock().Advance(100);
    date.SetServerUTC("2026-05-01T10:00:00Z");
    TestClock().Advance(10);
    TestClock().startUtc = TestClock().startUtc.AddHours(-3);
    // Only the 10 seconds after SetServerUTC count, not the 100 before it or the 3 hours taken
    // from startUtc.
    EXPECT_EQ(date.GetCurrentDateTime(true), DateTime(2026, 5, 1, 10, 0, 10));
}

TEST_F(DateModelTest, FollowsThePlayersTimeZoneToTheReset)
{
    DateModel date;
    date.server = "2026-05-01T23:59:00";
    date.localReset = "2026-05-02T00:00:00";
    date.ParseServerDates();
    EXPECT_EQ(date.SecondsBeforeLocalReset(), 60);

    TestClock().Advance(70);
    date.server = "noon";
    date.localReset = "";
    date.ParseServerDates();
    EXPECT_EQ(console.Take("Cannot Parse server time noon"), 1);
    EXPECT_EQ(console.Take("Cannot Parse local reset time"), 1);
    // The failed parse replaces nothing: 60 - 70 = -10, and the result may go below zero.
    EXPECT_EQ(date.SecondsBeforeLocalReset(), -10);
}

} // namespace
} // namespace Halberd
