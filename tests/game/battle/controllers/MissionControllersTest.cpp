#include "game/data/battle/BattleModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventModel.h"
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

/// A start takes an attempt only from an event that charges one then, and says so as a refill, a purchase or a win
/// does: the refill clock and the screens learn of the attempts that the start has spent. Every start counts a try.
TEST_F(MissionControllersTest, AnEventsStartTakesAnAttemptAndSaysSoOnlyWhereItChargesOne)
{
    struct Case
    {
        EventEnergyCost cost;
        int attemptsTaken;
    };
    const GameServer::EventRule& rule = SampleEvent("HARBOUR_RAID");
    EventModel& events = Get<EventModel>();
    const Ref<EventConfig> raid = events.idToEventConfig.At(rule.eventId);
    std::vector<uint32_t> refreshed;
    events.eventEnergyRefreshed.Bind(
        Signal<uint32_t>::Listener::Unowned([&](uint32_t eventId) { refreshed.push_back(eventId); }));
    const uint32_t missionId = rule.missionIds.front();
    Get<TeamDeploymentModel>().AddBattleContext(
        New<BattleContext>(GameMode::EVENT, missionId, std::nullopt, std::nullopt, rule.eventId));

    for (const Case& test :
         {Case{EventEnergyCost::FREE, 0}, Case{EventEnergyCost::FEE, 1}, Case{EventEnergyCost::FEE_IF_WIN, 0}}) {
        SCOPED_TRACE(EnumName(test.cost));
        raid->payEnergy = test.cost;
        raid->energy = raid->startEnergy;
        refreshed.clear();
        const int tries = player.missionIdToDailyTry.GetOr(missionId, 0);

        Send<BattleEvent>(BattleEvent::INITIALIZE_BATTLE);
        EXPECT_EQ(raid->energy, raid->startEnergy - test.attemptsTaken);
        EXPECT_EQ(refreshed, test.attemptsTaken > 0 ? std::vector{rule.eventId} : std::vector<uint32_t>());
        EXPECT_EQ(player.missionIdToDailyTry.GetOr(missionId, 0), tries + 1);
    }
}

} // namespace
} // namespace Testing
