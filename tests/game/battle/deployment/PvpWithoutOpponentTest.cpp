/*
 * Enters PvP matchmaking, answers the server request with an empty list of matches and checks that
 * the deployment screen recovers. The constructor prepares the ground before the hub opens: a
 * logged-in player, a filled roster and a squad stored in the campaign loadout. The test then
 * drives the flow with dispatched commands and frames, and reads the result from the state
 * context, PvpModel and UIModel.
 */
#include "framework/states/StateMachine.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/HubStates.h"
#include "support/game/GameTest.h"
#include "support/game/Roster.h"

namespace Halberd {
namespace {

/// A solo PvP matchmaking that finds nobody, answered by a scripted server.
class PvpWithoutOpponentTest : public Testing::GameTest
{
protected:
    PvpWithoutOpponentTest()
    {
        EXPECT_TRUE(LoadConfiguration());
        UseEmptyScenesWithPopups();
        LogIn();
        Testing::FillRoster(player, session);
        OrderedMap<int, uint32_t> squad;
        for (const auto& [soldierId, soldier] : player.soldierIdToSoldierProgression) {
            // At most five soldiers are taken, and the size before each insertion is the next grid
            // index, so the squad fills indices 0 to 4.
            if (squad.Size() < 5) {
                soldier->unlocked = true;
                squad.Set(squad.Size(), soldierId);
            }
        }
        player.GetPlayerLoadout(GameMode::CAMPAIGN, CampaignsConfigModel::NORMAL_CAMPAIGN_ID)
            ->selectedSoldierByGridIndex = squad;
        States().ChangeState<HUBState>();
        RunFrames(2);
    }

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    PlayerSessionModel& session = Get<PlayerSessionModel>();
};

TEST_F(PvpWithoutOpponentTest, AnAnswerWithoutOpponentsUnblocksTheTacticsStep)
{
    GameAccessor::Dispatch(UpdateBattleContextCommand{.updatedContext = New<BattleContext>(GameMode::PVP, 0)});
    GameAccessor::Dispatch(OpenTeamDeploymentScreenCommand{.mode = GameMode::PVP});
    RunFrames(2);
    ASSERT_TRUE(States().IsCurrentState<TeamDeploymentState>());
    const Ref<TeamDeploymentStateContext> context = States().TryGetCurrentStateContext<TeamDeploymentStateContext>();
    ASSERT_EQ(context->soldierTeamData.Count(), 5);

    // The answer is set up before the command that leads to the request.
    http.Answer(R"({"response": {"matchs": []}})");
    GameAccessor::Dispatch(TeamDeploymentTacticsCommand{});
    RunFrames(1);
    const UIModel& ui = Get<UIModel>();
    // The block has to be seen first, since otherwise the wait below could end at once, before the
    // answer had been handled.
    ASSERT_TRUE(ui.ShouldBlockAllUI());
    ASSERT_TRUE(RunUntil([&] { return !ui.ShouldBlockAllUI(); }));

    EXPECT_TRUE(http.sent.back().url.ends_with("pvp.enter"));
    EXPECT_FALSE(context->opponentsData);
    EXPECT_TRUE(Get<PvpModel>().opponentMatchs.empty());
    EXPECT_EQ(context->teamPowersData->enemyPowerText, "???");
}

} // namespace
} // namespace Halberd
