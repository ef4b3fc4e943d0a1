/*
 * Drives coroutines by hand, frame by frame, and checks when they run, stop, fail and wait.
 * RunFrame starts a frame on the global scheduler and resumes two of its points. The coroutines
 * write to a trace, which shows how far each got and when its locals were destroyed. Background
 * work is tested through the same frames.
 */
#include "base/tasks/Background.h"
#include "base/tasks/Future.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace Base {
namespace {

struct Owner : Object
{
};

class RoutineTest : public testing::Test
{
protected:
    // The reset runs before the members are destroyed, so coroutine locals that unwind in it can
    // still write to the trace.
    ~RoutineTest() override { ResetGlobals(); }

    void RunFrame(double realTime = 0)
    {
        Global<Scheduler>().BeginFrame(realTime);
        Global<Scheduler>().Resume(ResumePoint::AFTER_UPDATE);
        Global<Scheduler>().Resume(ResumePoint::END_OF_FRAME);
    }

    Task<int> Count(int frames)
    {
        // Writes its mark when the coroutine's locals are destroyed, whether it has finished or
        // was cancelled while waiting.
        const ScopeExit leave([this] { trace += "~"; });
        for (int frame = 0; frame < frames; ++frame) {
            trace += std::to_string(frame);
            co_await NextFrame();
        }
        co_return frames;
    }

    Task<> CountThenStop(int frames)
    {
        co_await Count(frames);
        // Stopping itself does not interrupt the coroutine at once. It goes on to its next wait,
        // so the "!" is still written.
        StopRoutine(routine);
        trace += "!";
        co_await EndOfFrame();
        trace += "unreached";
    }

    static Task<> Await(Future<int> future) { co_await future; }

    static Task<int> Fail()
    {
        co_await NextFrame();
        throw FormatError("broken");
    }

    ConsoleCapture console{ConsoleCapture::Terminal::MUTE};
    Ref<Object> owner = New<Owner>();
    Handle<Routine> routine;
    std::string trace;
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndCanStopItself)
{
    // The handle is assigned after the coroutine has reached its first wait. Counting at least one
    // frame first makes sure it is set when the coroutine stops itself.
    routine = StartRoutine(*owner, CountThenStop(2));
    EXPECT_EQ(trace, "0");
    RunFrame();
    EXPECT_EQ(trace, "01");
    RunFrame();
    EXPECT_EQ(trace, "01~!");
    EXPECT_FALSE(routine);
}

TEST_F(RoutineTest, IsCancelledWithItsOwnerAndUnwindsItsLocals)
{
    const Future<int> future = StartTask(*owner, Count(5));
    owner.Reset();
    RunFrame();
    EXPECT_EQ(trace, "0~");
    EXPECT_TRUE(future.IsCancelled());
    EXPECT_TRUE(console.Lines().empty());
}

TEST_F(RoutineTest, AFailureIsLoggedOnceWhetherOrNotItIsAwaited)
{
    StartTask(*owner, Fail());
    // The awaiting routine fails along with its task but adds no line of its own, so two failing
    // tasks give two lines, not three.
    StartRoutine(*owner, Await(StartTask(*owner, Fail())));
    RunFrame();
    EXPECT_EQ(console.Take("FormatError: broken"), 2);
    EXPECT_EQ(Global<Scheduler>().RoutineCount(), 0);
}

TEST_F(RoutineTest, ALongWaitSaysOnceWhatItWaitsFor)
{
    StartRoutine(*owner, Await(Future<int>("the login")));
    RunFrame(Scheduler::LONG_WAIT - 1);
    EXPECT_TRUE(console.Lines().empty());
    RunFrame(Scheduler::LONG_WAIT);
    RunFrame(Scheduler::LONG_WAIT * 2);
    EXPECT_EQ(console.Take("still waits for the login"), 1);
}

TEST_F(RoutineTest, BackgroundWorkTakesExactlyOneFrameInLockStep)
{
    // The result is not ready at once, however quick the work is, and it is there after a single
    // frame.
    const Future<int> future = StartTask(*owner, RunInBackground([] { return 42; }));
    EXPECT_FALSE(future.IsDone());
    RunFrame();
    EXPECT_EQ(future.Result(), 42);
}

TEST_F(RoutineTest, StoppedBackgroundWorkIsWaitedFor)
{
    std::atomic<bool> isDone = false;
    // The job writes to a local of this test, so it must have ended before the test returns, even
    // though its owner is gone.
    StartRoutine(*owner, RunInBackground([&isDone] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        isDone = true;
    }));
    owner.Reset();
    RunFrame();
    EXPECT_TRUE(isDone);
}

} // namespace
} // namespace Base
