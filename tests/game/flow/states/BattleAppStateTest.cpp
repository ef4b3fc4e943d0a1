/*
 * Enters a battle and leaves it again, to check that the nested machine of battle phases starts at
 * its first phase and has no current phase after the exit.
 */
#include "framework/states/StateMachine.h"
#include "game/battle/states/OpeningBattleStates.h"
#include "game/data/battle/BattleModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "support/game/GameTest.h"

namespace Halberd {

class BattleAppStateTest : public Testing::GameTest
{
protected:
    BattleAppStateTest() { UseEmptyScenes(); }
};

TEST_F(BattleAppStateTest, ABattleBeginsAtItsFirstPhaseAndLeavesNoPhaseBehind)
{
    States().ChangeState<BattleState>();
    const Handle<Vantor::NestedStateMachine> phases = GameAccessor::GetState<BattleState>()->SubStateMachine();
    EXPECT_EQ(phases->StateTypes().size(), 15u);
    EXPECT_TRUE(phases->IsCurrentState<InitializeBattleState>());
    // Entering the application's battle state isn't enough to start the battle itself: the model
    // still says that none is running.
    EXPECT_EQ(Get<BattleModel>().BattleState(), BattleStateType::OUT_OF_BATTLE);

    // Without the battle's world the battle waits where it is.
    RunFrames(10);
    EXPECT_TRUE(phases->IsCurrentState<InitializeBattleState>());

    States().ChangeState<HUBState>();
    RunFrames(10);
    // The handle taken before leaving is still used here; the machine remains, but without a
    // current state.
    EXPECT_EQ(phases->CurrentStateType(), nullptr);
}

} // namespace Halberd
