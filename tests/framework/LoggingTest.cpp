/*
 * Checks where the live logger sends its lines: to the console by default, and to the crash
 * reporter once it is set live. The fixture registers a recording reporter as a global and
 * captures the console, so a test can compare both sides after the same calls.
 */
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "engine/device/CrashReporter.h"
#include "framework/logging/LiveLogger.h"

#include <gmock/gmock.h>

namespace Base {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

struct RecordingReporter final : Engine::CrashReporter
{
    bool IsCollectionEnabled() const override { return isCollecting; }
    void SetCollectionEnabled(bool isEnabled) override { isCollecting = isEnabled; }
    void SetUserId(std::string_view) override {}
    void Log(std::string_view line) override { lines.emplace_back(line); }

    void RecordException(const std::exception& exception) override
    {
        // Just the recording of exceptions breaks; plain lines are still kept.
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
    // The global takes ownership, and the raw pointer stays usable until the destructor resets the
    // globals.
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
    // The error line leaves a space for the exception, so "c" without one ends in a blank, while
    // "d" gets the class and message of its exception.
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
    reporter->SetCollectionEnabled(false);
    LiveLogger::LogWarning("dropped");
    // An error with an exception gives two entries, the tagged line and then the exception's own
    // text. What is logged while collection is off reaches neither side.
    EXPECT_THAT(reporter->lines, ElementsAre("[Debug] a", "[Error] b", "why"));
    EXPECT_THAT(console.Lines(), IsEmpty());
}

TEST_F(LiveLoggerTest, SurvivesAFailingReporter)
{
    LiveLogger::SetLive(true);
    reporter->isBroken = true;
    LiveLogger::LogError("a", Error("why"));
    // The reporter's failure must not escape from the logging call; it ends up on the console
    // instead.
    EXPECT_EQ(console.Take("reporter broke"), 1);
}

} // namespace
} // namespace Base
