/*
 * Steps timers by exact amounts to check how they count ticks, loops and their end. The first
 * three tests pass no world and call Update() themselves; the last two give the timer the
 * fixture's world, which updates it on Tick() after Start() has listed it.
 */
#include "support/ai/WorldTest.h"

namespace Quillon {

namespace {

using TimerTest = WorldTest;

TEST_F(TimerTest, TicksOncePerUpdateAndCarriesTheRest)
{
    Timer timer("", 1, 0.25f, false, nullptr);
    timer.Start();
    // 0.625 holds two intervals of 0.25, but an update gives at most one tick. The remaining 0.375
    // yields the second tick on an update of 0 and leaves 0.125.
    timer.Update(0.625f);
    EXPECT_EQ(timer.NumTick(), 1);
    timer.Update(0);
    EXPECT_EQ(timer.NumTick(), 2);
    EXPECT_EQ(timer.CurrentTime(), 0.125f);

    // With this call the timer outlasts its run of 1: it still runs after updates of 1.625 in all,
    // and ends when they reach 2.
    timer.AddTime(-1);
    timer.Update(1);
    EXPECT_TRUE(timer.IsRunning());
    timer.Update(0.375f);
    EXPECT_FALSE(timer.IsStarted());
}

TEST_F(TimerTest, ATickThatLengthensTheRunAtItsEndKeepsItRunning)
{
    Timer timer("", 1, false, nullptr);
    timer.ticked.Bind({&timer, [](Timer& ticking) {
                           // The tick is already counted when its listeners run, and the end is
                           // decided after them, so time added here still counts.
                           if (ticking.NumTick() == 1) {
                               ticking.AddTime(1);
                           }
                       }});
    timer.Start();
    timer.Update(0.5f);
    EXPECT_EQ(timer.NumTick(), 0);

    timer.Update(0.5f);
    EXPECT_EQ(timer.NumTick(), 1);
    EXPECT_TRUE(timer.IsRunning());
    timer.Update(1);
    EXPECT_FALSE(timer.IsStarted());
}

TEST_F(TimerTest, ALoopIsCountedAfterItIsAnnounced)
{
    Timer timer("", 2, true, nullptr);
    int seen = -1;
    timer.looped.Bind({&timer, [&](Timer& looping) { seen = looping.NumLoop(); }});
    timer.Start();
    // One loop of 2 is completed and the other 0.5 carries over into the next.
    timer.Update(2.5f);

    EXPECT_EQ(seen, 0);
    EXPECT_EQ(timer.NumLoop(), 1);
    EXPECT_EQ(timer.TotalTime(), 0.5f);
}

TEST_F(TimerTest, IsListedOnceWhateverTheStartsAndStops)
{
    // S starts, X stops and a dot is a tick. The number is that of the ticks counted since the last start.
    const std::vector<std::pair<std::string, int>> cases = {
        {"S...", 2}, {"SS...", 2}, {"S.S..", 2}, {"SX.S...", 2}, {"S.XS...", 2}, {"S.SX..", 0}, {"S.XSXS...", 2}};
    for (const auto& [script, ticks] : cases) {
        const auto timer = New<Timer>("", 10.0f, false, world);
        for (const char command : script) {
            command == 'S' ? timer->Start() : command == 'X' ? timer->Stop() : Tick();
        }
        EXPECT_NEAR(timer->TotalTime(), ticks * TICK, 1e-4) << script;
        EXPECT_EQ(world->IsTimerValid(timer), ticks > 0) << script;
    }
}

TEST_F(TimerTest, RestartedByItsOwnEndItMissesNoTick)
{
    const auto timer = New<Timer>("", 0.0f, false, world);
    int ends = 0;
    timer->stopped.Bind({timer.Get(), [&](Timer& ended) {
                             ++ends;
                             // With a run of 0 the timer ends on each update. The first of the
                             // four ticks passes it by, and the other three each end it; if
                             // restarting here cost a tick as the first start does, there would be
                             // only two ends.
                             ended.Start();
                         }});
    timer->Start();
    Tick(4);
    EXPECT_EQ(ends, 3);
}

} // namespace

} // namespace Quillon
