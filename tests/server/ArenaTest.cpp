/*
 * Plays the arena through the served game's own operations and checks the answers, the client's
 * models and the saved player record. The fixture connects a player who is allowed into the arena;
 * its helpers then enter matchmaking, fight one of the proposed opponents, pull the season or read
 * a page of a board. Arrange writes to the player's record on the server and Saved reads it back,
 * so a result can be compared with what was stored. Time comes from the test clock, which moves
 * only when a test advances it. Expected names, points and places come from the sample
 * configuration and change with it.
 */
#include "base/containers/Lists.h"
#include "game/data/find-item/FindItemPvpModel.h"
#include "game/data/leaderboards/LeaderboardResponseModels.h"
#include "game/data/pvp/NetworkMatchmakingResponseModel.h"
#include "game/data/pvp/NetworkPvpResponseModel.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/stats/Stat.h"
#include "game/data/stats/StatFormulas.h"
#include "game/data/store/StoreOffer.h"
#include "game/data/store/StoreResponseModels.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "server/Refusals.h"
#include "support/game/ServedGameTest.h"

#include <gmock/gmock.h>

namespace GameServer {
namespace {

using namespace ItemIdHelper;
using enum RuleCode;
using testing::ElementsAre;

// In seconds, the unit in which the test clock is advanced: 86,400.
constexpr int DAY = 24 * 60 * 60;

/// The arena against the sample commanders of the configuration, as the real server answers it.
class ArenaTest : public Testing::ServedGameTest
{
protected:
    // Level 7 is the lowest that opens the arena, as level 6 is answered with LOCKED. Each fight
    // costs one energy, so 20 covers every test here with plenty to spare.
    ArenaTest()
    {
        Connect();
        Arrange([](Player& player) {
            player.record.playerLevel = 7;
            player.record.itemIdToQuantity.Set(ARENA_ENERGY, 20);
        });
    }

    // Enters with a team of one soldier and gives the opponents' names in the order of the answer,
    // which is the order that Fight's index counts in. The code is checked with EXPECT because
    // ASSERT can't be used in a function that returns a value, so a refusal is reported and the
    // caller still gets a list.
    std::vector<std::string> Enter()
    {
        const auto answer = New<NetworkMatchmakingResponseModel>();
        EXPECT_EQ(Perform("pvp.enter", {{"soldiers", Json::Members{{"4", Json(soldierId)}}}}, answer), NO_CODE);
        std::vector<std::string> names;
        for (const Ref<PvpMatch>& match : answer->matchs) {
            names.push_back(match->username);
        }
        return names;
    }

    // Enters anew before each fight, so that there are proposals to choose from, then reports the
    // outcome against the one at index `opponent`. The default, 0, is the nearest commander
    // proposed.
    Ref<NetworkPvpResponseModel> Fight(bool isWon, int opponent = 0)
    {
        Enter();
        const auto answer = New<NetworkPvpResponseModel>();
        EXPECT_EQ(Perform("pvp.play", {{"completed", isWon}, {"skipIndex", opponent}}, answer), NO_CODE);
        return answer;
    }

    /// The names on a page of a board, best first.
    std::vector<std::string> Board(std::string identifier)
    {
        // The board and its filters travel in `parameters` as the tail of a path. Each record
        // becomes "name@position", so that one comparison covers both the order and the places.
        const auto page = New<NetworkSoloPvpGetLeaderboardResponseModel>();
        page->parameters = std::move(identifier);
        EXPECT_EQ(Pull(page, true), NO_CODE);
        std::vector<std::string> names;
        for (const Ref<SoloPvpLeaderboardRecord>& record : page->lb) {
            names.push_back(record->username + "@" + std::to_string(record->position));
        }
        return names;
    }

    // Pulls into the very model that Get hands out, and returns a reference to it. A second call
    // therefore overwrites what an earlier reference shows; copy any value that must outlive it.
    PvpModel& Season()
    {
        auto& season = Get<PvpModel>();
        EXPECT_EQ(Pull(Ref<PvpModel>(&season)), NO_CODE);
        return season;
    }

    // Initialised before the constructor's body but after the base class, so the rules must
    // already be readable once ServedGameTest is built.
    const uint32_t soldierId = ServerRules().startingSoldierIdsByCell.Values().front();
};

TEST_F(ArenaTest, TheSeasonComesWithItsLadderTiersCrateAndTheBestOfTheElite)
{
    const PvpModel& season = Season();
    ASSERT_EQ(season.ranks.size(), 6u);
    EXPECT_EQ(season.ranks.back()->leaderboardCode, "SPVP_GOLD_2");
    EXPECT_EQ(season.ranks.back()->points, 1000);
    EXPECT_EQ(season.leaderboards.size(), 3u);
    EXPECT_EQ(season.energy, 1);
    // Place 0 stands for no place at all: the player has not fought yet this season.
    EXPECT_EQ(season.LeaderboardPlace(), 0);
    EXPECT_TRUE(season.gachaSaleRewardInfos);
    EXPECT_GT(DateTime::Parse(season.end), TestClock().UtcNow());
    EXPECT_LE(DateTime::Parse(season.start), TestClock().UtcNow());
    ASSERT_EQ(season.Lb().TopPlayers().size(), 3u);
    EXPECT_EQ(season.Lb().TopPlayers().front()->username, "Maren Holt");
}

TEST_F(ArenaTest, TheSeasonsCrateIsAStoreOfferUntilTheSeasonEndsAndOpensForItsKeys)
{
    const PvpModel& season = Season();
    const StoreOffer& linked = *season.gachaSaleRewardInfos;
    const auto store = New<NetworkStoreResponseModel>();
    ASSERT_EQ(Pull(store), NO_CODE);
    // The season only links to its crate, so the offer is looked up in the store by reference. The
    // ASSERT after it keeps the end iterator from being dereferenced.
    const auto listed = std::ranges::find_if(
        store->offers, [&](const Ref<StoreOffer>& offer) { return offer->reference == linked.reference; });
    ASSERT_NE(listed, store->offers.end()) << "the hub's link leads to an offer of the store";
    const StoreOffer& crate = **listed;
    EXPECT_TRUE(crate.IsGacha());
    EXPECT_EQ(crate.category, linked.category);
    EXPECT_EQ(crate.category, "202");
    EXPECT_EQ(crate.currencyType, SILVER_PRESTIGE);
    EXPECT_EQ(crate.lootReferences, linked.lootReferences);
    EXPECT_TRUE(crate.tags.empty());
    EXPECT_EQ(DateTime::Parse(crate.endDate), DateTime::Parse(season.end));

    // Sets exactly the price of one opening, replacing whatever was held. The first purchase must
    // then leave 0, and the second must be refused.
    Arrange([&](Player& player) { player.record.itemIdToQuantity.Set(SILVER_PRESTIGE, crate.price); });
    const auto opened = New<NetworkStorePurchaseResponseModel>();
    ASSERT_EQ(Perform("offer.purchase", {{"offerReference", crate.reference}}, opened), NO_CODE);
    ASSERT_EQ(opened->loots.size(), 1u);
    EXPECT_GT(opened->loots.front().rewards.Size(), 0);
    EXPECT_EQ(Saved().itemIdToQuantity.GetOr(SILVER_PRESTIGE, 0), 0);
    EXPECT_NE(Perform("offer.purchase", {{"offerReference", crate.reference}}, opened), NO_CODE) << "no key is left";
}

TEST_F(ArenaTest, TheLoginTellsTheItemSearchWhatThisSeasonAndTheNextOfTheArenaAndTheGuildWarRewardUntilWhen)
{
    // Nothing is pulled here: the model is read as the login left it. Entry 0 is the running
    // season and entry 1 the next, with a later end and the same loot tables.
    const FindItemPvpModel& cycles = Get<FindItemPvpModel>();
    ASSERT_EQ(cycles.soloPvp.size(), 2u);
    const DateTime end = DateTime::Parse(cycles.soloPvp[0].endDate);
    EXPECT_GT(end, TestClock().UtcNow());
    EXPECT_GT(DateTime::Parse(cycles.soloPvp[1].endDate), end);
    const PvpRankRule& gold = ServerRules().pvp.ranks.back();
    EXPECT_TRUE(Contains(cycles.soloPvp[0].lootTables, gold.milestoneReward));
    EXPECT_EQ(cycles.soloPvp[1].lootTables, cycles.soloPvp[0].lootTables);

    // The guild war's season runs through the month, and gives what its battles, places and ranks give.
    ASSERT_EQ(cycles.guildPvp.size(), 2u);
    const DateTime monthEnd = DateTime::Parse(cycles.guildPvp[0].endDate);
    EXPECT_GT(monthEnd, TestClock().UtcNow());
    // The end is the first day of the following month, not the last day of this one. A season that
    // runs through May ends on June 1, and the next on July 1.
    EXPECT_EQ(monthEnd.Day(), 1);
    EXPECT_EQ(DateTime::Parse(cycles.guildPvp[1].endDate), monthEnd.AddMonths(1));
    const GuildWarRules& war = ServerRules().guildWar;
    // One table from each source of rewards: a battle's win, a place among the MVPs and the end of
    // the season for the last rank.
    for (const uint32_t table :
         {war.battles.front().winReward, war.mvpPlaces.front().reward, war.ranks.back().seasonReward}) {
        EXPECT_TRUE(Contains(cycles.guildPvp[0].lootTables, table)) << table;
    }
    EXPECT_EQ(cycles.guildPvp[1].lootTables, cycles.guildPvp[0].lootTables);
}

TEST_F(ArenaTest, MatchmakingProposesTheNearestCommandersOnceTheArenaIsOpen)
{
    Arrange([](Player& player) { player.record.playerLevel = 6; });
    EXPECT_EQ(Perform("pvp.enter", {{"soldiers", Json::Members{{"4", Json(soldierId)}}}}), static_cast<int>(LOCKED));
    Arrange([](Player& player) { player.record.playerLevel = 7; });
    EXPECT_THAT(Enter(), ElementsAre("Juno Okafor", "Odalys Marr", "Pell Dorsey"));
    const auto answer = New<NetworkMatchmakingResponseModel>();
    ASSERT_EQ(Perform("pvp.enter", {{"soldiers", Json::Members{{"4", Json(soldierId)}}}}, answer), NO_CODE);
    const PvpMatch& juno = *answer->matchs.at(0);
    EXPECT_EQ(juno.soldiers.Size(), 3);
    // The team's power is the client's own sum over the soldiers it is sent, from the same configuration.
    Global<StatFormulas>() = ServerRules().statFormulas;
    // Rebuilt from raw stats as the client would do it. Each soldier's stats are a copy, so
    // nothing done to them reaches the shared configuration.
    int clientPower = 0;
    for (const auto& [id, soldier] : juno.soldiers) {
        EXPECT_FALSE(Contains(ServerRules().startingSoldierIdsByCell.Values(), id)) << "a battle holds a soldier once";
        const SoldierConfig& config = *ServerRules().soldiers.soldiersById.At(soldier->soldierId);
        Stat stats = config.rawStat;
        soldier->UpdateStat(stats, config, {}, /*updatePower=*/true);
        clientPower += soldier->power;
    }
    // Rules out an agreement of two zeros, which the comparison below would accept.
    EXPECT_GT(juno.teamPower, 0);
    EXPECT_EQ(juno.teamPower, clientPower);
    // Three opponents were proposed, so the valid indexes are 0 to 2 and 3 is the first one past
    // them.
    EXPECT_EQ(Perform("pvp.play", {{"completed", true}, {"skipIndex", 3}}), static_cast<int>(INVALID_CHOICE));
}

// The points are reported in parts that add up: the first win gives 30 + 20 = 50, the second 30,
// and the third 30 + 15 = 45 for three wins in a row. That makes 125, and the loss takes 10,
// leaving 115. The four fights bring the energy from 20 to 16.
TEST_F(ArenaTest, WinsScoreWithTheFirstWinOfTheDayAndTheStreakAndLossesTakePointsBack)
{
    const auto first = Fight(true);
    EXPECT_EQ(first->rankingPoints, 30);
    EXPECT_EQ(first->firstWinPoints, 20);
    EXPECT_EQ(first->winStreakPoints, 0);
    EXPECT_EQ(first->leaderboardPlace, 1);
    EXPECT_TRUE(first->firstDailyWin);
    EXPECT_EQ(first->bonusLoots.GetOr(SILVER_PRESTIGE, 0), 1);
    EXPECT_EQ(first->bonusQuantity, 1);

    EXPECT_EQ(Fight(true)->firstWinPoints, 0);
    const auto third = Fight(true);
    EXPECT_EQ(third->winStreakPoints, 15);
    EXPECT_TRUE(third->winStreak);
    EXPECT_EQ(third->currentWinsInARow, 3);
    EXPECT_EQ(Saved().pvp.rankingPoints, 50 + 30 + 45);
    EXPECT_EQ(Saved().itemIdToQuantity.GetOr(SILVER_PRESTIGE, 0), 3);

    // The challenge is done for the day, and a loss breaks the streak.
    const auto loss = Fight(false);
    EXPECT_TRUE(loss->bonusLoots.IsEmpty());
    EXPECT_EQ(loss->rankingPoints, -10);
    EXPECT_EQ(loss->currentWinsInARow, 0);
    EXPECT_EQ(Saved().pvp.rankingPoints, 115);
    EXPECT_EQ(Saved().pvp.matchesPlayed, 4);
    EXPECT_EQ(Saved().itemIdToQuantity.GetOr(ARENA_ENERGY, 0), 16);

    // A day later the bonus for the first win is due again, although the player has won before in
    // this season.
    TestClock().Advance(DAY);
    EXPECT_EQ(Fight(true)->firstWinPoints, 20);
}

// The answer reports the points really taken, 0 instead of -10, as there were none to lose. A lost
// fight still puts the player on the board, here in second place.
TEST_F(ArenaTest, ALossNeverTakesThePlayerBelowNothing)
{
    EXPECT_EQ(Fight(false)->rankingPoints, 0);
    EXPECT_EQ(Saved().pvp.rankingPoints, 0);
    EXPECT_EQ(Season().LeaderboardPlace(), 2);
}

TEST_F(ArenaTest, BoardsPageAroundBeforeAndAfterAPlayerAndCountTheirPlayers)
{
    // The player gets a place only by fighting; with this win they lead the bronze board. That is
    // why nobody comes before them, while "after" leaves them out and "around" includes them.
    Fight(true);
    const std::string me = Saved().id;
    EXPECT_THAT(Board("spvp"), ElementsAre("Maren Holt@1", "Ike Varga@2", "Sunniva Lark@3"));
    EXPECT_THAT(Board("SPVP_BRONZE_1/type/player"), ElementsAre("Commander@1", "Juno Okafor@2"));
    EXPECT_THAT(Board("SPVP_BRONZE_1/type/player/around/" + me), ElementsAre("Commander@1", "Juno Okafor@2"));
    EXPECT_THAT(Board("SPVP_BRONZE_1/type/player/after/" + me), ElementsAre("Juno Okafor@2"));
    EXPECT_THAT(Board("SPVP_BRONZE_1/type/player/before/" + me), ElementsAre());
    EXPECT_THAT(Board("SPVP_GOLD_2/type/player?group=The%20Tidewatch"), ElementsAre("Maren Holt@1", "Ike Varga@2"));

    const auto stats = New<NetworkSoloPvpGetLeaderboardStatsResponseModel>();
    stats->parameters = "SPVP_GOLD_2/type/global/mode/spvp/stats/";
    ASSERT_EQ(Pull(stats, true), NO_CODE);
    EXPECT_EQ(stats->code, "SPVP_GOLD_2");
    EXPECT_EQ(stats->playersCount, 3);
    EXPECT_EQ(stats->allPlayersCount, 9);

    const auto unknown = New<NetworkSoloPvpGetLeaderboardResponseModel>();
    unknown->parameters = "SPVP_WOOD/type/player";
    EXPECT_EQ(Pull(unknown, true), static_cast<int>(UNKNOWN_REFERENCE));
}

TEST_F(ArenaTest, AMilestoneIsCollectedOnceAndOnlyOnceItsRankIsReached)
{
    // Milestones are collected by the identifier of their reward, not by the index of the rank.
    const uint32_t small = Season().ranks.at(1)->milestoneReward;
    const uint32_t large = Season().ranks.at(3)->milestoneReward;
    EXPECT_EQ(Perform("pvpMilestone.collect", {{"milestoneReward", small}}), static_cast<int>(NOT_EARNED));
    // 300 points reach the rank at index 1 but not the one at index 3, so one milestone can be
    // collected and the other is still refused.
    Arrange([](Player& player) {
        player.record.pvp.rankingPoints = 300;
        player.record.pvp.isRanked = true;
    });
    const int cash = Saved().itemIdToQuantity.GetOr(CASH, 0);
    EXPECT_EQ(Perform("pvpMilestone.collect", {{"milestoneReward", small}}), NO_CODE);
    EXPECT_EQ(Saved().itemIdToQuantity.GetOr(CASH, 0), cash + 800);
    EXPECT_THAT(Saved().pvp.milestonesCollected, ElementsAre(small));
    EXPECT_EQ(Perform("pvpMilestone.collect", {{"milestoneReward", small}}), static_cast<int>(ALREADY_DONE));
    EXPECT_EQ(Perform("pvpMilestone.collect", {{"milestoneReward", large}}), static_cast<int>(NOT_EARNED));
}

TEST_F(ArenaTest, ANewSeasonStartsThePointsAndMilestonesAgainButKeepsTheWins)
{
    Fight(true);
    const PvpModel& before = Season();
    // Copied as a string, because `before` and `after` refer to the same model and the second pull
    // replaces its end.
    const std::string end = before.end;
    TestClock().Advance(14.0 * DAY);
    const PvpModel& after = Season();
    EXPECT_NE(after.end, end);
    EXPECT_EQ(after.rankingPoints, 0);
    EXPECT_EQ(after.LeaderboardPlace(), 0);
    EXPECT_EQ(after.lifetimeWins, 1);
    EXPECT_EQ(after.cycleWins, 0);
}

} // namespace
} // namespace GameServer
