/*
 * Checks that entries gathered under keys are written as one text file per key, in a numbered
 * folder under the profile folder. The fixture points the application at a temporary folder first,
 * so the numbering depends on what the test puts there.
 */
#include "game/helpers/logs/FileLog.h"
#include "base/files/Files.h"
#include "engine/device/Application.h"
#include "support/TestPaths.h"
#include "support/engine/EngineTest.h"

namespace Testing {
namespace {

using namespace Halberd;

class FileLogTest : public EngineTest
{
protected:
    FileLogTest() { Global<Engine::Application>().profileFolder = profile.Path(); }

    TemporaryFolder profile;
};

TEST_F(FileLogTest, ANewFolderGoesPastTheHighestNumberSoNoLogIsWrittenOver)
{
    std::filesystem::create_directories(profile / "FileLog/log_0001");
    std::filesystem::create_directories(profile / "FileLog/log_0003");
    Files::Write(profile / "FileLog/log_0003/kept.txt", "older");
    // The gap at 0002 is not filled: the new number is the highest one found plus one, 3 + 1 = 4.
    EXPECT_EQ(FileLog::GetDirectory(), (profile / "FileLog/log_0004").string() + "/");
    EXPECT_EQ(FileLog::GetDirectory(), (profile / "FileLog/log_0005").string() + "/");
    EXPECT_EQ(Files::ReadText(profile / "FileLog/log_0003/kept.txt"), "older");
}

TEST_F(FileLogTest, EachKeyIsAFileOfItsEntries)
{
    EXPECT_EQ(FileLog::FileName("Soldier Name: Okoro"), "SoldierOkoro.txt");
    // Entries carry the frame count, so three frames give the "at 3" in the expected text.
    RunFrames(3);
    FileLog::Log("Cover: A", "taken", "by Okoro");
    FileLog::Log("Cover: A", "left", "");
    const std::string folder = FileLog::Write();
    EXPECT_EQ(Files::ReadText(folder + "CoverA.txt"), "taken at 3\nby Okoro\n\n\nleft at 3\n\n\n\n");

    // The entries stay for the next write, in a folder of its own.
    EXPECT_NE(FileLog::Write(), folder);
}

} // namespace
} // namespace Testing
