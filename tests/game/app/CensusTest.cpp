/*
 * Checks how far a Census may move from a reference before IsWithin or IsMemoryWithin refuses it,
 * with values on and just past each limit.
 */
#include "game/app/Census.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Halberd::Census;

// Built anew at each call, so a test can change its copy and still compare with the untouched
// numbers.
Census Reference()
{
    return {.threads = 12,
            .objects = 6500,
            .sceneObjects = 390,
            .routines = 2,
            .timers = 5,
            .services = 20,
            .callbacks = 1700,
            .listeners = 80,
            .residentBytes = 200'000'000,
            .heapBytes = 100'000'000};
}

TEST(Census, LargeCountsMayShiftByTheShareGivenWhileSmallOnesStayPut)
{
    struct Case
    {
        int Census::* count;
        int added;
        float percent;
        bool isWithin;
    };
    // One percent of 6500 objects is 65, so 65 more pass and 66 do not. For 390 scene objects it
    // is 3.9, rounded down to 3. A fall passes even at zero percent.
    const Case cases[] = {
        {&Census::objects, 0, 0, true},
        {&Census::objects, 1, 0, false},
        {&Census::objects, 65, 1, true},
        {&Census::objects, 66, 1, false},
        {&Census::sceneObjects, 3, 1, true},
        {&Census::sceneObjects, 4, 1, false},
        // One percent of five timers rounds down to none.
        {&Census::timers, 1, 1, false},
        {&Census::threads, 1, 1, false},
        {&Census::callbacks, -100, 0, true},
    };
    for (const Case& row : cases) {
        Census now = Reference();
        now.*row.count += row.added;
        EXPECT_EQ(now.IsWithin(Reference(), row.percent), row.isWithin) << now.ToString() << " at " << row.percent;
    }
}

TEST(Census, MemoryMayGrowByTheShareGivenAndNoMore)
{
    Census now = Reference();
    now.residentBytes += 4'000'000;
    EXPECT_TRUE(now.IsMemoryWithin(Reference(), 2));
    EXPECT_TRUE(now.IsWithin(Reference()));
    // Two percent of the heap is 2,000,000 bytes, so this is one byte too many.
    now.heapBytes += 2'000'001;
    EXPECT_FALSE(now.IsMemoryWithin(Reference(), 2));
}

} // namespace
} // namespace Testing
