/*
 * Plays a three-wave campaign battle through its running and end-of-wave states, and checks how
 * the remaining time, the wave index and the result carry over between waves. A wave is ended by
 * executing the team-annihilated signal by hand, by giving up, or by letting the clock run out.
 * After that the state machine needs a few frames to move on by itself, while the battle model
 * already holds the new index and result. The mission and the battle context have to be in place
 * before a running state is entered, because the length of the clock depends on them.
 */
#include "game/battle/states/WaveBattleStates.h"
#include "BattleStateTest.h"
#include "ai/runtime/world/Timer.h"
#include "game/battle/states/ClosingBattleStates.h"
#include "game/battle/states/EndWaveBattleState.h"
#include "game/battle/states/OutroBattleState.h"
#include "game/battle/states/SoldierSetupBattleState.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/ids/ConstantsIdHelper.h"

namespace Halberd {

/// A campaign battle of three waves, whose mission allows it ten seconds.
class WaveBattleStatesTest : public Testing::BattleStateTest
{
protected:
    WaveBattleStatesTest()
    {
        CreateStates<BattleRunningBattleState, EndWaveBattleState, SoldierSetupBattleState, OutroBattleState,
                     LastTutoBattleState, CleanBattleState>();
        // The mission is stored under 11 and the battle context names the same 11; if the two
        // differed, the ten seconds would not reach the clock.
        auto mission = New<MissionConfig>();
        mission->timeOut = 10;
        GameAccessor::GetModel<CampaignsConfigModel>()->missionsById.Add(11, mission);
        deployment.AddBattleContext(New<BattleContext>(GameMode::CAMPAIGN, 11));
        StartBattle(3);
        Enlist("Okoro", "Blue");
        Enlist("Kowal", "Red");
    }

    // Valid only while the battle has a timer. Once the battle is over Timer() is empty, so tests
    // of a finished battle check the timer itself.
    float TimeLeft() const { return battle->Timer()->RemainingTime(); }
};

TEST_F(WaveBattleStatesTest, AWonWaveStopsTheClockAndTheNextWaveGoesOnWithTheTimeLeft)
{
    Enter<BattleRunningBattleState>();
    EXPECT_FLOAT_EQ(TimeLeft(), 10);
    RunSeconds(4.5);
    // Spent time is read in whole seconds: 4.5 seconds give 4 here, and the 2 seconds of the next
    // wave bring 6.5, read as 6.
    EXPECT_EQ(battle->timeSpent, 4);

    soldiers.teamAnnihilated.Execute(TeamHelper::RED);
    // Kept because the frame steps make the exact remainder uncertain. The end of the wave is held
    // to a tolerance, but the next wave must resume from this very value.
    const float timeLeft = TimeLeft();
    EXPECT_NEAR(timeLeft, 5.5, 0.1);
    RunFrames(3);
    EXPECT_TRUE(IsIn<SoldierSetupBattleState>());
    EXPECT_EQ(battle->WaveIndex(), 1);
    EXPECT_TRUE(battle->BattleWon());
    EXPECT_EQ(commands.Take(), "show:ALL idle spawn");

    // Three seconds outside the running state must cost nothing; a clock still going would resume
    // at about 2.5 instead of 5.5.
    RunSeconds(3);
    Enter<BattleRunningBattleState>();
    EXPECT_FLOAT_EQ(TimeLeft(), timeLeft);
    RunSeconds(2);
    EXPECT_EQ(battle->timeSpent, 6);
    EXPECT_EQ(commands.Take(), "awake");
}

TEST_F(WaveBattleStatesTest, RunningOutOfTimeLosesTheBattleWhicheverWaveItIs)
{
    // Holds the lost battle in its end-of-wave state for half a second: it is still there after
    // 0.4 seconds and gone within the next 0.5.
    SetConstant(ConstantsIdHelper::BATTLE_OUTRO_DELAY, 0.5f);
    Enter<BattleRunningBattleState>();
    // The first wave is won almost at once, so the time runs out in the second of three waves.
    // After 9.5 more seconds about half a second is left, and the loss falls within the following
    // one.
    soldiers.teamAnnihilated.Execute(TeamHelper::RED);
    RunFrames(3);
    Enter<BattleRunningBattleState>();
    RunSeconds(9.5);
    EXPECT_TRUE(IsIn<BattleRunningBattleState>());
    EXPECT_TRUE(RunUntil([this] { return !IsIn<BattleRunningBattleState>(); }, 1));
    EXPECT_TRUE(IsIn<EndWaveBattleState>());
    EXPECT_EQ(battle->WaveIndex(), 2);
    EXPECT_FALSE(battle->BattleWon());
    EXPECT_FALSE(battle->Timer());

    RunSeconds(0.4);
    EXPECT_TRUE(IsIn<EndWaveBattleState>());
    EXPECT_TRUE(RunUntil([this] { return IsIn<LastTutoBattleState>(); }, 0.5));
}

TEST_F(WaveBattleStatesTest, OnlyTheFirstEndOfAWaveCounts)
{
    Enter<BattleRunningBattleState>();
    // Three ends arrive with no frame between them. If the later ones counted, the index would
    // pass 1 or the surrender would turn the win into a loss.
    soldiers.teamAnnihilated.Execute(TeamHelper::RED);
    battle->GiveUp();
    soldiers.teamAnnihilated.Execute(TeamHelper::RED);
    EXPECT_EQ(battle->WaveIndex(), 1);
    EXPECT_TRUE(battle->BattleWon());
    RunFrames(3);
    EXPECT_TRUE(IsIn<SoldierSetupBattleState>());
}

TEST_F(WaveBattleStatesTest, AWaveThatFindsThePlayersSquadGoneIsLostAtOnce)
{
    Enter<BattleRunningBattleState>();
    soldiers.teamAnnihilated.Execute(TeamHelper::RED);
    RunFrames(3);
    // Okoro is the only Blue soldier enlisted, so removing him empties the squad before the second
    // wave begins. The loss must follow from entering the state, as no signal announces it.
    soldiers.RemoveAgent(*soldiers.BlueTeam().front()->quilAgent);
    Enter<BattleRunningBattleState>();
    EXPECT_EQ(battle->WaveIndex(), 2);
    EXPECT_FALSE(battle->BattleWon());
    EXPECT_FALSE(battle->Timer()) << "the battle is over";
}

TEST_F(WaveBattleStatesTest, AModeWithoutATimeLimitIsWarnedOfAndRunsOnTheLongClock)
{
    // Takes the place of the campaign context set by the fixture, so the mission's ten seconds no
    // longer apply.
    deployment.SetBattleContext(New<BattleContext>(GameMode::DEFAULT, 0));
    Enter<BattleRunningBattleState>();
    EXPECT_FLOAT_EQ(TimeLeft(), BattleRunningBattleState::NO_TIMEOUT);
    EXPECT_TRUE(console.Take("This gameMode 'DEFAULT' has no timeout for now. Timer is set to 9999999s"));
}

} // namespace Halberd
