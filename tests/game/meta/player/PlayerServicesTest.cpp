/*
 * Tests three small player services on a logged-in game: the lookup of enemy powers, the change of
 * the player's name and the level remembered for the timeline. The power lookup is called
 * directly, while the other two are driven by commands that get some time to take effect before
 * the models and requests are checked.
 */
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpAssignmentMissionConfig.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/meta/enemy-power/ComputeEnemyPowerService.h"
#include "game/meta/player-name/PlayerNameCommands.h"
#include "game/meta/timeline/TimelineService.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

// Serves campaign and guild war missions alike, as both types have the two ids set here.
template <class M>
Ref<M> Mission(uint32_t missionId, int battleId)
{
    auto mission = New<M>();
    mission->missionId = missionId;
    mission->battleId = battleId;
    return mission;
}

class PlayerServices : public GameTest
{
protected:
    PlayerServices() { LogIn(); }

    // Returns only after half a second of game time, so a caller can check the results of the
    // command straight away.
    void Send(AnyCommand command)
    {
        GameAccessor::Dispatch(std::move(command));
        RunSeconds(0.5);
    }

    static Ref<BattleConfig> Battle(int power)
    {
        auto battle = New<BattleConfig>();
        battle->power = power;
        return battle;
    }
};

TEST_F(PlayerServices, AnEnemyPowerIsFoundInCampaignsOrGuildWarsAndKeptOnceKnown)
{
    // A power is reached in two steps, from mission to battle to power: mission 1 leads to battle
    // 10 and 500, mission 2 to battle 20 and 900.
    Get<BattlesConfigModel>().battlesById = {{10, Battle(500)}, {20, Battle(900)}};
    Get<CampaignsConfigModel>().missionsById.Set(1, Mission<MissionConfig>(1, 10));
    // The key 5 is an assignment and not a mission, so mission 2 can only be found by looking
    // inside the lists.
    Get<GuildsConfigModel>().assignmentMissionsByAssignmentId.Set(5, {Mission<GuildPvpAssignmentMissionConfig>(2, 20)});
    ComputeEnemyPowerService& powers = Get<ComputeEnemyPowerService>();

    EXPECT_EQ(powers.GetEnemyPower(1), 500);
    // Changing the battle after the first lookup shows that the known value is kept: the answer
    // stays 500 and does not become 1.
    Get<BattlesConfigModel>().battlesById.At(10)->power = 1;
    EXPECT_EQ(powers.GetEnemyPower(1), 500);
    EXPECT_EQ(powers.GetEnemyPower(2), 900);

    // An unknown mission gives -1, and that answer must not be kept: once mission 3 exists, the
    // same call returns 900.
    EXPECT_EQ(powers.GetEnemyPower(3), -1);
    Get<CampaignsConfigModel>().missionsById.Set(3, Mission<MissionConfig>(3, 20));
    EXPECT_EQ(powers.GetEnemyPower(3), 900);
}

TEST_F(PlayerServices, AnUnchangedNameIsNotSentAndAnEmptyOneAsksTheServerForOne)
{
    PlayerModel& player = Get<PlayerModel>();
    player.username = "Ada";
    // The flag starts raised, so the test sees that an unchanged name still closes the editing
    // although nothing is sent.
    player.isEditingName = true;
    Send(UpdatePlayerNameCommand{.UserName = "Ada", .IsEdit = true});
    EXPECT_TRUE(http.sent.empty());
    EXPECT_FALSE(player.isEditingName);

    http.Answer("{}");
    // The empty name is logged but sent all the same, with provideName set to True to ask for a
    // name.
    Send(UpdatePlayerNameCommand{.UserName = "", .IsEdit = true});
    EXPECT_EQ(console.Take("Attempting to update player name with empty string"), 1);
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_TRUE(http.sent[0].url.ends_with("player.username"));
    EXPECT_TRUE(http.sent[0].body.starts_with("username=&provideName=True&isEdit=True"));
}

TEST_F(PlayerServices, TheTimelineRemembersTheLevelItHasShown)
{
    Get<PlayerProgressionModel>().playerLevel = 7;
    Send(RefreshOldPlayerLevelCommand());
    EXPECT_EQ(Get<PlayerSessionModel>().oldPlayerLevel, 7);
}

} // namespace
} // namespace Testing
