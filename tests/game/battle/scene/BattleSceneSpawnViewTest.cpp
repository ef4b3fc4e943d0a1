/*
 * Brings the battle scene to BATTLE_END and checks which game state follows. The fixture loads the
 * scene and enters an arena; each test then enters CreditsState and InboxState in turn, so that
 * going back can be told from staying put.
 */
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "support/game/ArenaBattleTest.h"

namespace Testing {
namespace {

/// The battle scene of the game's content, at the end of a battle.
class BattleSceneSpawnViewTest : public ArenaBattleTest
{
protected:
    BattleSceneSpawnViewTest()
    {
        EXPECT_TRUE(LoadScene("GameplayStory"));
        const ArenaConfigModel& arenas = Get<ArenaConfigModel>();
        // Takes the first arena, whichever it is, so the content must hold at least one.
        Get<ArenaModel>().EnterArena(arenas.arenasById.Keys().front(), arenas);
    }
};

TEST_F(BattleSceneSpawnViewTest, AModeWithoutAPlayRequestSaysSoAtTheBattlesEndAndGoesBackRatherThanWaitForAnAnswer)
{
    States().ChangeState<CreditsState>();
    States().ChangeState<InboxState>();
    RunFrames(1);
    // Replaces the battle context with one in DEFAULT mode, which has no play request.
    Get<TeamDeploymentModel>().SetBattleContext(New<BattleContext>(GameMode::DEFAULT, 0));
    Enter(BattleStateType::BATTLE_END);
    RunFrames(2);
    EXPECT_EQ(console.Take("Game mode not implemented"), 1);
    EXPECT_EQ(States().CurrentStateType(), &TypeOf<CreditsState>()) << "no play request, so no answer to wait for";
}

TEST_F(BattleSceneSpawnViewTest, AModeWithAPlayRequestWaitsForItsAnswerAtTheBattlesEnd)
{
    States().ChangeState<CreditsState>();
    States().ChangeState<InboxState>();
    RunFrames(1);
    // The first mission of the campaign, which has a reward.
    Enter(BattleStateType::BATTLE_END);
    RunFrames(2);
    // Still the same state after two frames: the end of the battle waits for the signal executed
    // next, and only then do the rewards follow.
    EXPECT_EQ(States().CurrentStateType(), &TypeOf<InboxState>());
    Get<BattleModel>().missionSynchronised.Execute();
    RunFrames(2);
    EXPECT_EQ(States().CurrentStateType(), &TypeOf<RewardBattlePVEState>());
}

} // namespace
} // namespace Testing
