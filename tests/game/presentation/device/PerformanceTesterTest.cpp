/*
 * Checks the performance test by what it reports: how a core list is counted, what happens when
 * two tests overlap and what an unreadable core list leads to. The fixture's tests start a run
 * with Note() as the delegate, let RunTest() play it out and then read the results in the order in
 * which they came.
 */
#include "game/presentation/device/PerformanceTester.h"
#include "base/object/Global.h"
#include "engine/device/DeviceInfo.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

class PerformanceTesterTest : public GameTest
{
protected:
    PerformanceTester::TestFinishedDelegate Note()
    {
        return PerformanceTester::TestFinishedDelegate::Unowned(
            [this](const PerformanceTestResult& result) { results.push_back(result); });
    }

    /// The warm-up, the measure and a little more.
    void RunTest() { RunSeconds(PerformanceTester::TEST_DURATION + 2); }

    std::vector<PerformanceTestResult> results;
};

TEST(PerformanceTesterCores, CountsRangesAndSingleCoresAndRejectsAnythingElse)
{
    // A range counts both its ends, so "0-3,5,7" gives 4 + 1 + 1 = 6. One bad entry voids the
    // whole list: "0-3,x" gives no count, not 4.
    const struct
    {
        std::string_view list;
        std::optional<int> count;
    } cases[] = {{"0-3,5,7", 6},
                 {"0-7", 8},
                 {"4", 1},
                 {"", std::nullopt},
                 {"0-3,x", std::nullopt},
                 {"1-2-3", std::nullopt},
                 {"-3", std::nullopt},
                 {"0,,1", std::nullopt}};
    for (const auto& [list, count] : cases) {
        EXPECT_EQ(PerformanceTester::CountCores(list), count) << "'" << list << "'";
    }
}

TEST_F(PerformanceTesterTest, ATestStartedWhileAnotherRunsIsReportedAsFailedAndTheFirstStillEnds)
{
    PerformanceTester::StartTest(Note());
    PerformanceTester::StartTest(Note());
    // The refusal arrives inside the second StartTest, before a frame has run, so it comes first
    // in the results although its test was started last.
    ASSERT_EQ(results.size(), 1);
    EXPECT_FALSE(results[0].testWasSuccessful);

    RunTest();
    ASSERT_EQ(results.size(), 2);
    EXPECT_TRUE(results[1].testWasSuccessful);
    EXPECT_GT(results[1].frameCount, 0);
    EXPECT_TRUE(PerformanceTester::TestPerformed());

    PerformanceTester::StartTest(Note());
    RunTest();
    EXPECT_EQ(results.size(), 3) << "a finished test makes room for the next";
    console.Take();
}

TEST_F(PerformanceTesterTest, AnUnreadableCoreListStopsTheLoadAndReportsAFailure)
{
    Global<DeviceInfo>().onlineCores = "not a list";
    PerformanceTester::StartTest(Note());
    RunTest();
    ASSERT_EQ(results.size(), 1);
    EXPECT_FALSE(results[0].testWasSuccessful);
    EXPECT_FALSE(PerformanceTester::TestPerformed());
    console.Take();
}

} // namespace
} // namespace Testing
