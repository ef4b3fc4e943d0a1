#include "game/kit/toolkit/tooltips/FloatingTextService.h"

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
        {892, 1000, 0},   // just far enough from the right edge
        {905, 1000, -13}, // within the margin of it, not yet past it
        {950, 1000, -58}, // past the right edge
        {100, 150, -58},  // both edges: the right one wins
    };
    for (const Case& test : cases) {
        EXPECT_FLOAT_EQ(FloatingTextService::ContentOffsetX(test.tipX, 200, test.screenWidth), test.expected)
            << "at " << test.tipX << " on " << test.screenWidth;
    }
}

} // namespace
} // namespace Halberd
