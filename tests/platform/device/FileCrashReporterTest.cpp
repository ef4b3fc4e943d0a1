#include "platform/device/FileCrashReporter.h"

#include "base/files/Files.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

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

} // namespace
} // namespace Engine
