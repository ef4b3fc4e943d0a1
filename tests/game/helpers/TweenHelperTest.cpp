/*
 * Checks that a tween callback wrapped by TweenHelper swallows its own NullError without a line on
 * the console, and still runs on the next call, so 1 + 2 gives 3.
 */
#include "game/helpers/ui/TweenHelper.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using TweenHelperTest = Testing::EngineTest;

TEST_F(TweenHelperTest, AFailingStepIsDroppedSilently)
{
    float sum = 0;
    const auto step = TweenHelper::WrapTweenCallback(Delegate<void(float)>::Unowned([&](float value) {
        sum += value;
        throw NullError("The element has gone");
    }));
    step(1);
    step(2);

    EXPECT_EQ(sum, 3);
    EXPECT_TRUE(console.Lines().empty());
}

} // namespace
} // namespace Halberd
