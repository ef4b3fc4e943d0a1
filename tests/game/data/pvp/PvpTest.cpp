/*
 * Checks the PvP season: ranks by points, their pictures, the leaderboard, the season's end, and
 * the data of matches and fights. The fixture fills the model through SetSynced with 150 points,
 * place 4 and three unsorted ranks. Later changes go through the model's own methods or the
 * ObjectSynchronizer, and the tests watch which of them raise a signal.
 */
#include "engine/loop/Time.h"
#include "framework/game/Game.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/pvp/NetworkPvpResponseModel.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpModel.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/net/ObjectSynchronizer.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

class PvpTest : public Testing::EngineTest
{
protected:
    PvpTest()
    {
        const Json season = Json::Parse(R"({"rankingPoints": 150, "leaderboardPlace": 4, "ranks": [
            {"name": "Gold II", "icon": "Gold_02", "points": 300, "leaderboardCode": "g"},
            {"name": "Bronze", "icon": "Bronze", "points": 10},
            {"name": "Silver", "icon": "Silver_01", "points": 100}]})");
        model.SetSynced(season.AsObject(), nullptr);
    }

    PvpModel& model = Game::Instance().models.CreateModel<PvpModel>();
};

TEST_F(PvpTest, TheRankFollowsThePoints)
{
    std::vector<std::string> changes;
    model.currentRankChanged.Bind({&model, [&](PvpRank& rank) { changes.push_back(rank.name); }});

    model.UpdateRanks();
    EXPECT_FALSE(model.hasNewRank);
    // The first rank, Silver for 150 points, was announced but does not count as new. 299 is still
    // Silver and 300 reaches Gold II exactly. The fall to 0 announces nothing and leaves the
    // current rank as it is.
    for (const int points : {299, 300, 301, 0}) {
        model.rankingPoints = points;
        model.UpdateRanks();
    }

    EXPECT_EQ(changes, (std::vector<std::string>{"Silver", "Gold II"}));
    EXPECT_TRUE(model.hasNewRank);
    EXPECT_EQ(model.currentRank, model.EliteRank());
    EXPECT_EQ(model.GetRankByLeaderboardCode("g")->LocalizationFriendlyName(), "PVP_RANK_GOLD_2");
}

TEST_F(PvpTest, RanksHavePicturesByMode)
{
    using namespace PvpHelper;
    model.UpdateRanks();

    EXPECT_EQ(GetRankIconPathFromRankingPoints(100, model.ranks, GameMode::PVP, true),
              "UI/PlayerIcons/PvpIconsFull/PvpIconsSilver_01");
    // Bronze starts at 10 points, yet 0 points still show its picture: below the lowest rank the
    // lowest one is used.
    EXPECT_EQ(GetRankIconPathFromRankingPoints(0, model.ranks, GameMode::GUILD_PVP, false),
              "UI/GuildIcons/GuildPVPIconsFull/GuildPvpIconsBronze");
    EXPECT_EQ(GetRankIconPathFromRankingPoints(0, model.ranks, GameMode::EVENT, false), "");
    EXPECT_EQ(GetRankIconPathFromRankingPoints(0, {}, GameMode::GUILD_PVP, false), "");
    // The border follows the icon's name without its number, so Gold_02 gives HexaOutlineGold.
    // Without ranks there is still a border for the unranked, whereas the icon path is empty.
    EXPECT_EQ(GetRankBorderPathFromRankingPoints(999, model.ranks, GameMode::PVP),
              "UI/PlayerIcons/HexaOutlines/HexaOutlineGold");
    EXPECT_EQ(GetRankBorderPathFromRankingPoints(0, {}, GameMode::PVP),
              "UI/PlayerIcons/HexaOutlines/HexaOutlineUnranked");
}

TEST_F(PvpTest, EveryPullSortsTheTopPlayersAndSaysSo)
{
    int updates = 0;
    model.topPlayersUpdated.Bind({&model, [&] { ++updates; }});
    model.dailyChallenge.descriptionKey = "KEPT";

    // The second pull brings the same data and must still raise the signal.
    for (int pull = 1; pull <= 2; ++pull) {
        ObjectSynchronizer().SyncObject(model, R"({"rankingPoints": 1, "dailyChallenge": {"VarC": "c"},
            "lb": {"topPlayers": [{"_id": "b", "position": 2}, {"_id": "a", "position": 1}]}})");
        EXPECT_EQ(model.Lb().TopPlayers().at(0)->id, "a");
        EXPECT_EQ(updates, pull);
    }
    // A sync merges: it fills varC and leaves the key that the reply lacks. The points in the
    // reply are ignored, so the 150 from SetSynced stays.
    EXPECT_EQ(model.dailyChallenge.varC + model.dailyChallenge.descriptionKey, "cKEPT");
    EXPECT_EQ(model.rankingPoints, 150);
}

TEST_F(PvpTest, OnlyANewPlaceIsAnnounced)
{
    int updates = 0;
    model.leaderboardPlaceUpdated.Bind({&model, [&] { ++updates; }});
    // The fixture already set place 4, so only the change to 3 is announced.
    model.SetLeaderboardPlace(4);
    model.SetLeaderboardPlace(3);
    EXPECT_EQ(updates, 1);
}

TEST_F(PvpTest, ASeasonWithoutAnEndIsInvalidAndLastsADay)
{
    model.start = "2026-03-01";
    EXPECT_FALSE(model.IsFeatureDataValid());
    model.UpdateDates();

    EXPECT_EQ(console.Take("Pvp Cycle End Date cannot be null or empty."), 1);
    // The missing end is replaced by a default: the cycle still runs 24 hours from now and is over
    // at 25.
    EXPECT_FALSE(model.IsCycleOver(Time::LocalNow().AddHours(24)));
    EXPECT_TRUE(model.IsCycleOver(Time::LocalNow().AddHours(25)));
}

TEST_F(PvpTest, AnOpponentsOrdersAreConvertedUpToTheFirstBadOne)
{
    OrdersConfigModel orders;
    for (const uint32_t id : {1, 2, 3}) {
        // Both ranks offer the same two ids, so a tactic has to be looked up within its own rank.
        const OrderRankConfig rank{.tactics = {{.id = 10}, {.id = 11}}};
        orders.ordersById.Add(id, New<OrderConfig>())->ranks = {rank, rank};
    }

    PvpMatch match;
    ObjectSynchronizer().SyncObject(match, R"({"orderLoadout": {"orders": [2896774798, 2273580365, 3048372175],
        "orderToTactics": {
            "2273580365": {"tactics": [11, 10]},
            "2896774798": {"tactics": [10, 10, 10]},
            "3048372175": {"tactics": [10]}}}})");
    match.ConvertServerIntoClientOrderLoadout(orders);

    // Only two orders can be selected, so the third reference is dropped.
    EXPECT_EQ(match.selectedOrderIds, (std::array{2u, 1u}));
    // The tactics 11 and 10 become the indexes 1 and 0. Order 2 has two ranks but three tactics:
    // the first two are kept, the third is reported, and order 3 after it is not converted.
    EXPECT_EQ(match.orderIdToTactics.At(1), (std::array{1, 0, -1, -1}));
    EXPECT_EQ(match.orderIdToTactics.At(2), (std::array{0, 0, -1, -1}));
    EXPECT_EQ(match.orderIdToTactics.At(3), (std::array{-1, -1, -1, -1}));
    EXPECT_EQ(console.Take("Order : 2896774798 is not correcly configured"), 1);
}

TEST_F(PvpTest, AFightsAnswerIsClearedAllButItsBonusItems)
{
    NetworkPvpResponseModel answer;
    ObjectSynchronizer().SyncObject(answer, R"({"loots": {"1": 2}, "bonusLoots": {"3": 4}, "bonusItems": {"5": 6},
        "levelup": {"level": 7}})");
    // One sum covers all three fields: 2 + 4 + 7 = 13.
    EXPECT_EQ(answer.loots.At(1) + answer.bonusLoots.At(3) + answer.levelup.level, 13);

    answer.Clear();
    EXPECT_EQ(answer.loots.Size() + answer.bonusLoots.Size() + answer.levelup.level, 0);
    EXPECT_EQ(answer.bonusItems.At(5), 6);
}

} // namespace
} // namespace Halberd
