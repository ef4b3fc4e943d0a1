/*
 * Follows a battle from the end of its last wave to its close. The result given to EndWave, which
 * has to come before the state is entered, picks the way: a lost battle closes after the outro
 * delay, a won one passes through the outro state, which lasts until the cinematic service is told
 * to stop.
 */
#include "game/battle/states/EndWaveBattleState.h"
#include "BattleStateTest.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/states/ClosingBattleStates.h"
#include "game/battle/states/OutroBattleState.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/helpers/ids/ConstantsIdHelper.h"

namespace Halberd {

/// The end of the last wave of a battle.
class EndWaveBattleStateTest : public Testing::BattleStateTest
{
protected:
    EndWaveBattleStateTest()
    {
        SetConstant(ConstantsIdHelper::BATTLE_OUTRO_DELAY, 0);
        CreateStates<EndWaveBattleState, OutroBattleState, LastTutoBattleState, CleanBattleState>();
        StartBattle(1);
    }

    Handle<BattleCinematicService> cinematics = GetTesselService<BattleCinematicService>();
};

TEST_F(EndWaveBattleStateTest, ALostBattleClosesAfterTheOutroDelayWithoutACinematic)
{
    battle->EndWave(false);
    Enter<EndWaveBattleState>();
    RunSeconds(0.05);
    EXPECT_TRUE(IsIn<EndWaveBattleState>());
    EXPECT_EQ(commands.Take(), "idle");

    // A delay of 0 still lasts a tenth of a second.
    RunSeconds(0.1);
    EXPECT_TRUE(IsIn<LastTutoBattleState>());
}

TEST_F(EndWaveBattleStateTest, AWonBattleShowsItsOutroUntilTheCinematicStops)
{
    battle->EndWave(true);
    Enter<EndWaveBattleState>();
    RunFrames(3);
    EXPECT_TRUE(IsIn<OutroBattleState>());
    // A whole second without a stop changes nothing: the outro waits for the service, not for this
    // much time.
    RunSeconds(1);
    EXPECT_TRUE(IsIn<OutroBattleState>());

    cinematics->StopOutroCinematic();
    RunFrames(2);
    EXPECT_TRUE(IsIn<LastTutoBattleState>());
}

TEST_F(EndWaveBattleStateTest, AStopOfTheOutroHeardWhileItWasNotShownEndsNoLaterOne)
{
    battle->EndWave(true);
    Enter<OutroBattleState>();
    // The outro is left first, so the stop below falls while none is shown. Were it remembered,
    // the second outro would end within the three frames that follow.
    machine->Reset();
    cinematics->StopOutroCinematic();

    Enter<OutroBattleState>();
    RunFrames(3);
    EXPECT_TRUE(IsIn<OutroBattleState>());
}

} // namespace Halberd
