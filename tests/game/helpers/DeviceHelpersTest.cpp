/*
 * Checks small device helpers: a stopwatch, preferences read through a cache, a stored counter and
 * a score limited by memory. Advancing the test clock makes the times exact without waiting.
 */
#include "engine/device/DeviceInfo.h"
#include "game/helpers/device/CachedPlayerPref.h"
#include "game/helpers/device/DeviceParamsHelper.h"
#include "game/helpers/device/LoadingTime.h"
#include "game/helpers/device/PrefHelper.h"
#include "support/engine/EngineTest.h"

namespace Halberd {

using DeviceHelpersTest = Testing::EngineTest;

TEST_F(DeviceHelpersTest, ALoadingTimeCountsOnlyWhileItRuns)
{
    LoadingTime measure("LOADING_GAME");
    measure.Start();
    TestClock().Advance(2);
    measure.Pause();
    TestClock().Advance(10);
    // Stop refuses while paused and keeps the 2 seconds already counted; Continue then adds 1,
    // which makes 3.
    EXPECT_FALSE(measure.Stop());
    EXPECT_EQ(console.Take("LOADING_GAME: Can't stop"), 1);

    measure.Continue();
    TestClock().Advance(1);
    EXPECT_TRUE(measure.Stop());
    TestClock().Advance(10);
    EXPECT_FLOAT_EQ(measure.Seconds(), 3);

    measure.Start();
    EXPECT_EQ(measure.Seconds(), 0);
    EXPECT_EQ(measure.Counter(), 2);
}

TEST_F(DeviceHelpersTest, ACachedPreferenceReadsOnceAndWritesOnlyChanges)
{
    Preferences& store = Global<Preferences>();
    CachedPlayerPrefInt frames("frames", -1);
    EXPECT_EQ(frames.Get(), -1);

    store.SetInt("frames", 2);
    // The first Get cached -1, so setting -1 is no change and the 2 written behind the cache
    // stays.
    frames.Set(-1);
    EXPECT_EQ(frames.Get(), -1);
    EXPECT_EQ(store.GetInt("frames"), 2);
    EXPECT_FALSE(CachedPlayerPrefBool("frames", true).Get());

    // Nothing was read through this object before, so even a value equal to the default is
    // written.
    CachedPlayerPrefString("name", "Ada").Set("Ada");
    EXPECT_EQ(store.GetString("name"), "Ada");
}

TEST_F(DeviceHelpersTest, ACounterStartsAtItsStartValue)
{
    PrefHelper::IncrementInt("visits", 5);
    PrefHelper::IncrementInt("visits", 5);
    EXPECT_EQ(Global<Preferences>().GetInt("visits"), 6);
}

TEST_F(DeviceHelpersTest, LittleMemoryCapsTheScore)
{
    // Both limits are inclusive: 2000 still caps at 50 and 3000 at 75, while 3001 leaves the 90
    // alone.
    for (const auto& [megabytes, score] : {std::pair(2000, 50), {2001, 75}, {3000, 75}, {3001, 90}}) {
        Global<DeviceInfo>().memoryMegabytes = megabytes;
        EXPECT_EQ(DeviceParamsHelper::ConstrainToDeviceRAMAmount(90), score);
    }
}

} // namespace Halberd
