#include "game/data/battle/BattleModel.h"
#include "game/data/device/PerformanceModel.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

class PerformanceServiceTest : public GameTest
{
};

TEST_F(PerformanceServiceTest, AStallEndsOnePeriodAndTheNextFramesAreCountedAsUsual)
{
    const PerformanceModel& model = Get<PerformanceModel>();
    Get<BattleModel>().battleStateChanged.Execute(BattleStateType::BATTLE_RUNNING);
    RunSeconds(3);
    const int periodsBefore = model.battleStabilityData.frameQuantity;
    EXPECT_NEAR(model.averageFps, 60, 2);

    TestClock().Advance(6);
    RunSeconds(3);
    // One period for the stall, then one a second: not one for each second of the stall.
    EXPECT_LE(model.battleStabilityData.frameQuantity - periodsBefore, 4);
    EXPECT_EQ(model.currentFps, 60);
}

} // namespace
} // namespace Testing
