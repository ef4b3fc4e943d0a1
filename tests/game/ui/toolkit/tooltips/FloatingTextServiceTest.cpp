#include "game/ui/toolkit/tooltips/FloatingTextService.h"

#include <gtest/gtest.h>

namespace Halberd {
namespace {

TEST(FloatingTextServiceTest, TheBodySlidesOnlyAsFarAsTheMarginOfTheNearestEdgeAsks)
{
    struct Case
    {
        float tipX;
        float screenWidth;
        float expected;
    };
    const Case cases[] = {
        {50, 1000, 58},   // too near the left edge
        {108, 1000, 0},   // just far enough from it
        {905, 1000, 0},   // 905 - 8 is not past 900
        {950, 1000, -58}, // too near the right edge
        {100, 150, -58},  // both edges: the right one wins
    };
    for (const Case& test : cases) {
        EXPECT_FLOAT_EQ(FloatingTextService::ContentOffsetX(test.tipX, 200, test.screenWidth), test.expected)
            << "at " << test.tipX << " on " << test.screenWidth;
    }
}

} // namespace
} // namespace Halberd
