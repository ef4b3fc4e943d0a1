/*
 * Checks that a timed buff ends once, after its refreshed time, even when its listener disposes of
 * it and drops the test's reference.
 */
#include "game/data/effects/Buff.h"

#include "support/ai/WorldTest.h"

namespace Halberd {
namespace {

using BuffTest = Quillon::WorldTest;

TEST_F(BuffTest, EndsOnceEvenIfItsListenerDropsIt)
{
    int endCount = 0;
    Ref<Buff> buff = New<Buff>(Buff::GetNextId(), 3, -5.0f, 0.25f, 1.0f, true, true);
    buff->ended.Bind({buff.Get(), [&](AOverTimeEffect& effect) {
                          ++endCount;
                          effect.Dispose();
                          buff.Reset();
                      }});
    EXPECT_EQ(buff->ToString(), "Buff id:1, statIndex:BS_DMG, Flatvalue :-5, Percentvalue :0.25");

    const Ref<Buff> copy = New<Buff>(*buff);
    // The refresh gives two seconds: nothing has ended at 1.8, and the end has come by 2.8. The
    // copy was taken earlier and still has its own 1 second.
    buff->RefreshTimer(2);
    RunSeconds(1.8);
    EXPECT_EQ(endCount, 0);
    RunSeconds(1);
    EXPECT_EQ(endCount, 1);
    EXPECT_EQ(copy->TimeLeft(), 1);
}

} // namespace

} // namespace Halberd
