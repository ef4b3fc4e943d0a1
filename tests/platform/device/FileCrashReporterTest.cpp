#include "platform/device/FileCrashReporter.h"

#include "base/Error.h"
#include "base/files/Files.h"
#include "platform/graphics/DesktopDisplay.h"
#include "support/TestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace Engine {
namespace {

using testing::HasSubstr;

[[gnu::noinline]] void ThrowsFromTheDepths()
{
    throw Base::IndexError("bad index");
}

[[gnu::noinline]] void FallsOverANullPointer()
{
    volatile int* nowhere = nullptr;
    *nowhere = 1;
}

TEST(FileCrashReporterTest, WritesOnlyWhileCollectingAndUnderThePlayersId)
{
    const Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder / "CrashReports/report.log";
    FileCrashReporter reporter(file);
    reporter.Log("before consent");
    EXPECT_FALSE(exists(file));

    reporter.SetUserId("5191cae5");
    reporter.SetCollectionEnabled(true);
    reporter.Log("[Error] The pack is damaged");
    reporter.RecordException(std::runtime_error("bad index"));
    EXPECT_EQ(Files::ReadText(file), "[5191cae5] [Error] The pack is damaged\n[5191cae5] Exception: bad index\n");
}

TEST(FileCrashReporterTest, AFullFileMakesWayForANewOne)
{
    const Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder / "report.log";
    Files::Write(file, std::string(FileCrashReporter::MAX_FILE_BYTES + 1, 'x'));
    FileCrashReporter reporter(file);
    reporter.SetCollectionEnabled(true);
    reporter.Log("fresh");
    EXPECT_EQ(Files::ReadText(file), "[] fresh\n");
    EXPECT_EQ(file_size(folder / "report.log.old"), FileCrashReporter::MAX_FILE_BYTES + 1);
}

TEST(FileCrashReporterTest, AnErrorIsReportedWithTheStackWhereItWasThrown)
{
    const Testing::TemporaryFolder folder;
    FileCrashReporter reporter(folder / "report.log");
    reporter.SetCollectionEnabled(true);
    try {
        ThrowsFromTheDepths();
    } catch (const std::exception& exception) {
        reporter.RecordException(exception);
    }
    const std::string report = Files::ReadText(folder / "report.log");
    EXPECT_THAT(report, HasSubstr("Exception: bad index\n"));
#if !__has_feature(address_sanitizer)
    // The address sanitizer watches the throws itself, so under it no throw keeps its stack.
    EXPECT_THAT(report, HasSubstr("ThrowsFromTheDepths"));
    EXPECT_THAT(report, HasSubstr("FileCrashReporterTest.cpp:"));
#endif
}

TEST(FileCrashReporterDeathTest, ACrashIsReportedWithTheStackOfTheFailingFunction)
{
    const Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder / "CrashReports/report.log";
    EXPECT_EXIT(
        {
            FileCrashReporter reporter(file);
            reporter.SetUserId("5191cae5");
            reporter.SetCollectionEnabled(true);
            reporter.ReportCrashes();
            FallsOverANullPointer();
        },
        testing::KilledBySignal(SIGSEGV), "");
    const std::string report = Files::ReadText(file);
    EXPECT_THAT(report, HasSubstr("[5191cae5] Crash: Segmentation fault\n"));
    EXPECT_THAT(report, HasSubstr("FallsOverANullPointer"));
}

// As the program begins, before the profile's report is known and the game's first line, a crash still says what
// happened on the standard error, where a test's output shows it.
TEST(FileCrashReporterDeathTest, ACrashIsReportedOnTheStandardErrorBeforeThereIsAReport)
{
    EXPECT_EXIT(
        {
            ReportFatalSignals();
            FallsOverANullPointer();
        },
        testing::KilledBySignal(SIGSEGV), "error: Crash: Segmentation fault\n.*FallsOverANullPointer");
}

// A library of the system that meets the display's loss can fall over a bad address: the game then stops as for the
// display's loss, and says so, rather than crash.
TEST(FileCrashReporterDeathTest, ACrashOnceTheDisplayHasGoneEndsTheGameAsTheDisplaysLoss)
{
    constexpr char NO_SERVER_ANSWERS[] = ":7919";
    EXPECT_EXIT(
        {
            setenv("DISPLAY", NO_SERVER_ANSWERS, 1);
            DesktopDisplay::StopWhenGone();
            ReportFatalSignals();
            FallsOverANullPointer();
        },
        testing::ExitedWithCode(EXIT_FAILURE),
        "^error: The display :7919 has gone: its X server closed the game's "
        "connection, so the game stops\n$");
}

} // namespace
} // namespace Engine
