#include "game/data/battle/BattleModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/events/BattleEvents.h"
#include "game/flow/events/NetworkEvent.h"
#include "server/Rules.h"
#include "support/game/Roster.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

/// One campaign battle framed by the real local server: its preparation, then its result.
class MissionControllersTest : public ServedGameTest
{
protected:
    MissionControllersTest()
    {
        EXPECT_TRUE(LoadConfiguration());
        Connect();
        FillRoster(player, Get<PlayerSessionModel>());
        const CampaignsConfigModel& campaigns = Get<CampaignsConfigModel>();
        mission = campaigns.missionsById.Values().front();
        const ChapterConfig& chapter =
            *campaigns.chaptersById.At(campaigns.chapterIdsByMissionId.At(mission->missionId));
        Get<TeamDeploymentModel>().AddBattleContext(
            New<BattleContext>(GameMode::CAMPAIGN, mission->missionId, chapter.id, chapter.campaignId));
        // The new player's squad, as the deployment screen saves it.
        GiveStartingSquad(*player.GetPlayerLoadout(GameMode::CAMPAIGN, chapter.campaignId));
        battle.missionPrepared.Bind(Signal<>::Listener::Unowned([this] { ++prepared; }));
        battle.missionSynchronised.Bind(Signal<>::Listener::Unowned([this] { ++synchronised; }));
    }

    /// Sends the event and waits for its answer: "ok" or "failed".
    std::string Run(Ref<NetworkEvent> event)
    {
        std::string ending;
        event->success = Action::Unowned([&] { ending = "ok"; });
        event->failed = Action::Unowned([&] { ending = "failed"; });
        DispatchTessel(nullptr, event);
        EXPECT_TRUE(RunUntil([&] { return !ending.empty(); }));
        return ending;
    }

    int Energy() const { return player.itemStock.itemIdToQuantity.GetOr(mission->entryPrice.itemId, 0); }

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    BattleModel& battle = Get<BattleModel>();
    Ref<MissionConfig> mission;
    int prepared = 0;
    int synchronised = 0;
};

TEST_F(MissionControllersTest, AWonNormalMissionCostsItsEnergyOnceAfterTheAnswer)
{
    Send<BattleEvent>(BattleEvent::INITIALIZE_BATTLE);
    EXPECT_FALSE(battle.pickedSoldierProgressions.empty());
    const int energy = Energy();

    EXPECT_EQ(Run(New<NetworkEvent>(NetworkEvent::MISSION_PREPARE)), "ok");
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(Energy(), energy);

    battle.missionObjective = 7;
    EXPECT_EQ(Run(New<NetworkEvent>(NetworkEvent::MISSION_PLAY)), "ok");
    EXPECT_EQ(synchronised, 1);
    // The server took the price on the win and gave the loot: the client, which takes the price itself, agrees.
    EXPECT_EQ(Saved().itemIdToQuantity.GetOr(mission->entryPrice.itemId, 0), Energy());
}

TEST_F(MissionControllersTest, AGivenUpBattleCountsEveryPickedSoldierDeadAndCostsNothing)
{
    Send<BattleEvent>(BattleEvent::INITIALIZE_BATTLE);
    EXPECT_EQ(Run(New<NetworkEvent>(NetworkEvent::MISSION_PREPARE)), "ok");
    const int energy = Energy();

    battle.giveUp = true;
    battle.missionObjective = 7;
    EXPECT_EQ(Run(New<NetworkEvent>(NetworkEvent::MISSION_PLAY)), "ok");
    EXPECT_EQ(battle.missionObjective, 0);
    EXPECT_EQ(synchronised, 1);
    EXPECT_EQ(Energy(), energy);
}

} // namespace
} // namespace Testing
