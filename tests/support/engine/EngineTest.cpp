/*
 * Runs a whole engine inside each test and steps it frame by frame on a virtual clock. RunSeconds
 * and RunUntil are loops over RunFrames that measure their time by that clock, so a timeout counts
 * simulated seconds.
 */
#include "support/engine/EngineTest.h"

#include "base/tasks/Scheduler.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/scene/Scenes.h"
#include "platform/MediaReaders.h"

namespace Testing {

EngineTest::EngineTest()
{
    RestartEngine();
}

EngineTest::~EngineTest()
{
    // Stopped before the lines are checked, so that errors logged during shutdown fail the test
    // too.
    _runtime.reset();
    for (const LogLine& line : console.Lines()) {
        EXPECT_FALSE(line.IsError()) << "Unexpected error line: " << line.text;
    }
}

void EngineTest::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        Global<FrameLoop>().RunFrame();
    }
}

void EngineTest::RunSeconds(double seconds)
{
    // Half a frame is taken off against rounding: with frames of 0.02, a wait of 0.1 from time 0
    // ends at 0.09 and runs five frames, where a sum just short of 0.1 would cost a sixth.
    const double end = Time::RealTime() + seconds - TestClock().frameTime / 2;
    while (Time::RealTime() < end) {
        RunFrames();
    }
}

testing::AssertionResult EngineTest::RunUntil(FunctionRef<bool()> condition, double timeoutSeconds)
{
    const double end = Time::RealTime() + timeoutSeconds;
    // Tested before the first frame, so a condition that already holds runs none.
    while (!condition()) {
        if (Time::RealTime() >= end) {
            return testing::AssertionFailure() << "Not within " << timeoutSeconds << " seconds; "
                                               << testing::PrintToString(Global<Scheduler>().PendingWaits());
        }
        RunFrames();
    }
    return testing::AssertionSuccess();
}

VirtualClock& EngineTest::TestClock()
{
    return CastOrThrow<VirtualClock>(Global<Clock>());
}

void EngineTest::AddResources(OrderedMap<std::string, std::string> bytesByPath)
{
    Global<AssetLibrary>().Mount(New<AssetCollection>(std::make_unique<MemorySource>(std::move(bytesByPath))));
}

void EngineTest::RestartEngine()
{
    _runtime.emplace(std::make_unique<VirtualClock>());
    InstallMediaReaders(FontSearchStart::WITH_FIRST_SEARCH);
    Global<Scenes>().CreateEmpty("Test");
}

} // namespace Testing
