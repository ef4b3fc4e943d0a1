/*
 * Checks where log lines go. LiveLogger writes to the console until SetLive(true), after which
 * lines go to the global crash reporter, here one that records them. The conditional loggers are
 * checked for their switches, outputs and gathered lines; they depend on the global Application,
 * and the device symbols on DeviceInfo, so the tests set those globals first.
 */
#include "base/files/Files.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "engine/device/Application.h"
#include "engine/device/CrashReporter.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedConditionalLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/loop/Time.h"
#include "support/TestPaths.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Base {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Keeps messages and exceptions in one list, in order of arrival. isBroken affects RecordException
// alone, so Log still records when it is set.
struct RecordingReporter final : Engine::CrashReporter
{
    bool IsCollectionEnabled() const override { return isCollecting; }
    void SetCollectionEnabled(bool isEnabled) override { isCollecting = isEnabled; }
    void SetUserId(std::string_view) override {}
    void Log(std::string_view line) override { lines.emplace_back(line); }

    void RecordException(const std::exception& exception) override
    {
        if (isBroken) {
            throw Error("reporter broke");
        }
        lines.emplace_back(exception.what());
    }

    std::vector<std::string> lines;
    bool isCollecting = true;
    bool isBroken = false;
};

class LiveLoggerTest : public testing::Test
{
protected:
    // Ownership passes to the globals, while the raw pointer stays for the tests to inspect.
    // Member initializers run before this body, so the reporter exists by then. ResetGlobals ends
    // its life, and the pointer must not be used afterwards.
    LiveLoggerTest() { SetGlobal<Engine::CrashReporter>(std::unique_ptr<RecordingReporter>(reporter)); }
    ~LiveLoggerTest() override { ResetGlobals(); }

    RecordingReporter* reporter = new RecordingReporter();
    ConsoleCapture console{ConsoleCapture::Terminal::MUTE};
};

TEST_F(LiveLoggerTest, WritesOnlyToTheConsoleOutsideProduction)
{
    LiveLogger::Log("a");
    LiveLogger::LogWarning("b");
    LiveLogger::LogError("c");
    LiveLogger::LogError("d", NullError("why"));
    EXPECT_THAT(console.Lines(),
                ElementsAre(FieldsAre(LogChannel::INFO, "a"), FieldsAre(LogChannel::WARNING, "b"),
                            FieldsAre(LogChannel::ERROR, "c "), FieldsAre(LogChannel::ERROR, "d NullError: why")));
    EXPECT_THAT(reporter->lines, IsEmpty());
}

TEST_F(LiveLoggerTest, WritesOnlyToACollectingReporterInProduction)
{
    LiveLogger::SetLive(true);
    LiveLogger::Log("a");
    LiveLogger::LogError("b", Error("why"));
    // A live logger whose reporter is not collecting drops the line; it does not fall back to the
    // console.
    reporter->SetCollectionEnabled(false);
    LiveLogger::LogWarning("dropped");
    EXPECT_THAT(reporter->lines, ElementsAre("[Debug] a", "[Error] b", "why"));
    EXPECT_THAT(console.Lines(), IsEmpty());
}

// Kept out of line so that it has a stack frame of its own, whose name the test below looks for.
[[gnu::noinline]] void LogsAnErrorOfItsOwn()
{
    LiveLogger::LogError("the pack is damaged");
}

TEST_F(LiveLoggerTest, AnErrorWithoutAnExceptionIsReportedWithTheStackThatLoggedIt)
{
    LiveLogger::SetLive(true);
    LogsAnErrorOfItsOwn();
    ASSERT_EQ(reporter->lines.size(), 1);
    EXPECT_THAT(reporter->lines[0], testing::StartsWith("[Error] the pack is damaged\n"));
    EXPECT_THAT(reporter->lines[0], testing::HasSubstr("LogsAnErrorOfItsOwn"));
}

TEST_F(LiveLoggerTest, SurvivesAFailingReporter)
{
    LiveLogger::SetLive(true);
    reporter->isBroken = true;
    LiveLogger::LogError("a", Error("why"));
    // The reporter's exception must not leave LogError; its message ends up on the console
    // instead.
    EXPECT_EQ(console.Take("reporter broke"), 1);
}

using SwitchesTest = Testing::EngineTest;

TEST_F(SwitchesTest, ATopicThatIsOffEvaluatesNothing)
{
    int evaluations = 0;
    LOG_TOPIC(LogTuto, "{}", ++evaluations);
    EXPECT_EQ(evaluations, 0);
    // Switch names match as whole words: LOG_SOLDIERS is not found in LOG_SOLDIERS_X, which merely
    // begins with it.
    EXPECT_TRUE(IsLogSwitchOn("LOG_UI", "LOG_TUTO LOG_UI"));
    EXPECT_FALSE(IsLogSwitchOn("LOG_SOLDIERS", "LOG_SOLDIER_MOVES LOG_SOLDIERS_X"));
}

TEST_F(SwitchesTest, ATopicWritesToItsOwnOutput)
{
    const Testing::TemporaryFolder profile;
    // The dump file lies in this folder, so the folder has to be set before the first Write.
    Global<Engine::Application>().profileFolder = profile.Path();
    SharedConditionalLogger::LogTuto.Write("a");
    SharedConditionalLogger::LogTurnOnSpot.Write("only in the editor");
    SharedConditionalLogger::AppendToFxDumpFile.Write("b");
    SharedConditionalLogger::AppendToFxDumpFile.Write("c");
    EXPECT_THAT(console.Lines(), ElementsAre(FieldsAre(LogChannel::INFO, "[TUTO] a")));
    EXPECT_EQ(Files::Read(profile / "DebugLogFx.txt"), "b\nc\n");
}

TEST_F(SwitchesTest, AFruitlessCoverSearchPrintsTheLinesOfItsOwnSearchOnly)
{
    AIModuleConditionalLogger log;
    log.Begin("Vance against Mori:");
    log.Append("an earlier spot");
    // Begin discards what was gathered before, so the earlier search is missing from the expected
    // text.
    log.Begin("Ada against Mori:");
    log.Append("Cover 1 scored -3");
    log.Append("Cover 2 scored -7");
    log.Report("Ada", "MoveToOptimalCoverActionNode");
    const std::string expected = fmt::format("<color=#FF8888>No Valid cover for Ada on node "
                                             "MoveToOptimalCoverActionNode</color> at frame {}\n"
                                             "Ada against Mori:\nCover 1 scored -3\nCover 2 scored -7",
                                             Engine::Time::FrameCount());
    EXPECT_THAT(console.Lines(), ElementsAre(FieldsAre(LogChannel::INFO, expected)));

    // Outside a development build Report prints nothing, so the count stays at one.
    Global<Engine::Application>().isDevelopmentBuild = false;
    log.Report("Ada", "MoveToOptimalCoverActionNode");
    EXPECT_EQ(1, console.Lines().size());
}

TEST_F(SwitchesTest, OnlyAPhoneOutsideTheEditorIsADevice)
{
    EXPECT_FALSE(SharedSymbols().IS_ON_DEVICE);
    // The symbols are made anew after this change, as a fresh object takes up the current
    // platform.
    Global<Engine::DeviceInfo>().platform = Engine::RuntimePlatform::Android;
    EXPECT_TRUE(SharedSymbols().IS_ON_DEVICE);
    EXPECT_FALSE(SharedSymbols{.IS_IN_EDITOR = true}.IS_ON_DEVICE);
}

} // namespace
} // namespace Base
