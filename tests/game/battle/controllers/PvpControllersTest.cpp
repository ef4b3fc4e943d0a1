/*
 * Sends PvP requests through the client's own event flow with a scripted HTTP answer, then checks
 * the form that went out and the models that changed. A test queues its answer with http.Answer
 * before it calls Run, because Run dispatches the event and returns only after success or failure.
 * Sent then looks into the newest request, and the model references of the fixture show what the
 * answer did.
 */
#include "game/data/battle/BattleModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpPlayerConfig.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/store/StoreModel.h"
#include "game/flow/events/NetworkEvent.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// The fights against other players, with the server's answers scripted.
class PvpControllersTest : public GameTest
{
protected:
    PvpControllersTest()
    {
        UseEmptyScenesWithPopups();
        LogIn();
        for (const GameMode mode : {GameMode::PVP, GameMode::GUILD_PVP}) {
            PlayerLoadout& loadout = *player.GetPlayerLoadout(mode, 0);
            // The keys are grid indexes, and the gaps between 0, 4 and 8 are expected to go out as
            // "0" entries.
            loadout.selectedSoldierByGridIndex = {{0, 11}, {4, 12}, {8, 13}};
            loadout.selectedOrderIds.clear();
        }
        battle.missionSynchronised.Bind(Signal<>::Listener::Unowned([this] { ++synchronised; }));
    }

    /// Sends the event and waits for its answer.
    void Run(const Tessel::EventId& id)
    {
        bool isOver = false;
        const auto event = New<NetworkEvent>(id);
        // Both outcomes set the flag, so a refused request ends the wait too, and the test has to
        // tell them apart by the models.
        event->success = Action::Unowned([&] { isOver = true; });
        event->failed = Action::Unowned([&] { isOver = true; });
        DispatchTessel(nullptr, event);
        ASSERT_TRUE(RunUntil([&] { return isOver; }));
    }

    /// The values sent under a key, in order.
    std::vector<std::string> Sent(std::string_view key) const
    {
        std::vector<std::string> values;
        for (const auto& [name, value] : http.sent.back().form) {
            if (name == key) {
                values.push_back(value);
            }
        }
        return values;
    }

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    BattleModel& battle = Get<BattleModel>();
    PvpModel& pvp = Get<PvpModel>();
    int synchronised = 0;
};

TEST_F(PvpControllersTest, AWonSoloFightAddsItsPointsAndGivesTheThreeObjectiveBits)
{
    battle.SetBattleWon(true);
    battle.missionObjective = 1;
    pvp.rankingPoints = 100;
    http.Answer(R"({"response": {"rankingPoints": 10, "firstWinPoints": 5, "winStreakPoints": 3,
        "winStreak": true, "firstDailyWin": true, "currentWinsInARow": 2}})");
    Run(NetworkEvent::PVP_PLAY);

    EXPECT_EQ(Sent("soldiers[]"), (std::vector<std::string>{"11", "0", "0", "0", "12", "0", "0", "0", "13"}));
    EXPECT_EQ(Sent("completed"), std::vector<std::string>{"True"});
    // The 100 held before, plus 10, 5 and 3 from the answer.
    EXPECT_EQ(pvp.rankingPoints, 118);
    EXPECT_EQ(pvp.lifetimeWins, 1);
    EXPECT_EQ(pvp.cycleWins, 1);
    EXPECT_TRUE(Get<StoreModel>().isDirty);
    // 7 is 1 + 2 + 4: the first bit was set above, the other two come with the answer.
    EXPECT_EQ(battle.missionObjective, 7);
    EXPECT_EQ(pvp.currentWinsInARow, 2);
    EXPECT_EQ(synchronised, 1);

    // The first win of the day is counted once.
    http.Answer(R"({"response": {"rankingPoints": 0, "winStreak": true, "firstDailyWin": true}})");
    Run(NetworkEvent::PVP_PLAY);
    // The value was 7 before this answer, so a 3 shows that old bits are not simply kept.
    EXPECT_EQ(battle.missionObjective, 3);
    EXPECT_EQ(pvp.lifetimeWins, 1);
}

TEST_F(PvpControllersTest, AGuildEntryWithoutOpponentsCountsNoLoss)
{
    GuildModel& guild = Get<GuildModel>();
    guild.playerInfo = New<GuildPvpPlayerConfig>();
    http.Answer(R"({"response": {"matchs": []}})");
    Run(NetworkEvent::GUILD_ENTER);

    EXPECT_EQ(guild.playerInfo->warLost, 0);
    EXPECT_EQ(guild.playerInfo->warBattles, 0);
    EXPECT_TRUE(guild.pvpMatchs.empty());
}

} // namespace
} // namespace Testing
