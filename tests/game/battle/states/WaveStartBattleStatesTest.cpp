/*
 * Runs the pause between two waves from its start state to its end state and checks that only the
 * transition duration sets its length. The first wave must already be ended when the start state
 * is entered.
 */
#include "game/battle/states/WaveStartBattleStates.h"
#include "BattleStateTest.h"
#include "game/battle/states/EndTransitionBattleState.h"
#include "game/data/battle/BattleModel.h"
#include "game/helpers/ids/ConstantsIdHelper.h"

namespace Halberd {

/// Between the two waves of a battle, whose pause lasts two seconds of the world's time.
class WaveStartBattleStatesTest : public Testing::BattleStateTest
{
protected:
    WaveStartBattleStatesTest()
    {
        SetConstant(ConstantsIdHelper::WAVE_TRANSITION_DURATION, 2);
        SetConstant(ConstantsIdHelper::WAVE_TRANSITION_SHOOTING_DELAY, 1);
        CreateStates<StartTransitionBattleState, TransitionningBattleState, EndTransitionBattleState>();
        StartBattle(2);
        AddDeployer();
        battle->EndWave(true);
    }
};

TEST_F(WaveStartBattleStatesTest, ThePauseBetweenTheWavesLastsItsTimeWhateverTheOtherConstantSays)
{
    for (const float pocCompletion : {1.0f, 0.5f}) {
        SCOPED_TRACE(pocCompletion);
        // Completion values of 1 and 0.5 must give the same pause; this constant must not shorten
        // it.
        SetConstant(ConstantsIdHelper::POC_TRANSITION_COMPLETION, pocCompletion);
        Enter<StartTransitionBattleState>();
        RunFrames(2);
        ASSERT_TRUE(IsIn<TransitionningBattleState>());
        // Of the 2 seconds, 1.5 leave about 0.5; another 0.7 make 2.2 and pass the end.
        RunSeconds(1.5);
        EXPECT_NEAR(battle->BattleStateTimeLeft(), 0.5, 0.1);
        EXPECT_TRUE(IsIn<TransitionningBattleState>());
        RunSeconds(0.7);
        EXPECT_TRUE(IsIn<EndTransitionBattleState>());
        // Clears the machine so that the second value starts the pause afresh.
        machine->Reset();
    }
}

} // namespace Halberd
