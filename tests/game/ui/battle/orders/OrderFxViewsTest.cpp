#include "game/ui/battle/orders/OrderFxViews.h"

#include <gtest/gtest.h>

namespace Halberd {
namespace {

TEST(OrderFxLevelsTest, AnEventRaisesTheLevelOneStepAtMostUpToItsTop)
{
    struct Case
    {
        int level;
        float value;
        int threeStep;
        int steppedOfFourKeys;
    };
    const Case cases[] = {
        {0, 0.5f, 0, 0}, {0, 1, 1, 1}, {0, 2.5f, 1, 1}, {1, 2.5f, 2, 2},
        {2, 2.5f, 2, 2}, {2, 3, 3, 3}, {3, 9, 3, 3},    {1, 0.5f, 1, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.level << " at " << test.value);
        EXPECT_EQ(RaiseThreeStepLevel(test.level, test.value), test.threeStep);
        EXPECT_EQ(RaiseSteppedLevel(test.level, test.value, 4), test.steppedOfFourKeys);
    }
    EXPECT_EQ(RaiseSteppedLevel(0, 5, 1), 0) << "a curve of one key never raises";
}

} // namespace
} // namespace Halberd
