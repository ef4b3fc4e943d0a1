/*
 * Checks how leaderboard requests are addressed, queued and turned into places and player counts.
 * The tests raise an event, let the scripted answer arrive, and read the board model, the PvP
 * model or the event model. Boards are kept by code, and their requests share one line, in which
 * the next is sent after the one before has ended. The player is known by id on the pages of a
 * board and by name and hashtag in the entries of a short one.
 */
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/leaderboards/LeaderboardModels.h"
#include "game/data/leaderboards/LeaderboardResponseModels.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/flow/events/LeaderboardEvents.h"
#include "game/meta/ScriptedAnswersTest.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

class LeaderboardControllersTest : public Testing::ScriptedAnswersTest
{
protected:
    // The hashtag matters as much as the name, since a test lists two players called "Me".
    LeaderboardControllersTest()
    {
        Get<PlayerProgressionModel>().id = "me";
        Get<PlayerModel>().username = "Me";
        Get<PlayerModel>().hashtag = 12;
    }

    /// A page of `count` records from `first` on, with points falling as places rise.
    static std::string Page(int first, int count, int ownPosition = 0)
    {
        std::string records;
        for (int position = first; position < first + count; ++position) {
            // Places start at 1 in these tests, so the default of 0 gives a page without the
            // player.
            const std::string id = position == ownPosition ? "me" : fmt::format("p{}", position);
            // The points are 10000 less the place, so place 5 has 9995. Doubled braces stand for
            // single ones in the format.
            records += fmt::format(R"({}{{"_id": "{}", "position": {}, "rankingPoints": {}}})",
                                   records.empty() ? "" : ", ", id, position, 10000 - position);
        }
        return fmt::format(R"({{"lb": [{}]}})", records);
    }

    void Board(GetLeaderboardEventParameter parameter)
    {
        DispatchTessel(nullptr, GetLeaderboardEvent::Create(std::move(parameter)));
    }

    SoloPvpLeaderboard& Gold() { return boards.GetLeaderboard("gold"); }

    SoloPvpLeaderboardModel& boards = Get<SoloPvpLeaderboardModel>();
    PvpModel& pvp = Get<PvpModel>();
};

// A group goes into the query, while an area and its player become parts of the path.
TEST_F(LeaderboardControllersTest, EachRequestCarriesItsQueryInThePath)
{
    const std::pair<std::function<void()>, std::string> requests[] = {
        {[this] { Board({.code = "gold"}); }, "gold/type/player"},
        {[this] { Board({.code = "gold", .group = "g1"}); }, "gold/type/player?group=g1"},
        {[this] { Board({.code = "gold", .userGuid = "me", .area = LeaderboardEntriesSortEnum::After}); },
         "gold/type/player/after/me"},
        {[] { DispatchTessel(nullptr, GetLeaderboardEvent::CreateTopFirstRank(LeaderboardTypeEnum::PLAYER, "gold")); },
         "spvp"},
        {[] {
             DispatchTessel(nullptr,
                            GetLeaderboardStatsEvent::Create({.code = "gold", .type = LeaderboardStatsType::Country}));
         },
         "gold/type/country/mode/spvp/stats/"},
        {[] {
             Send<LeaderboardEvent>(LeaderboardEvent::UPDATE_ENTRIES, "ev", LeaderboardEntriesSortEnum::None,
                                    LeaderboardTypeEnum::GUILD);
         },
         "ev/type/guild"},
    };
    for (const auto& [send, path] : requests) {
        http.sent.clear();
        Answer(Outcome::SUCCESS, R"({"code": "gold"})");
        send();
        ASSERT_TRUE(RunUntil([&] { return !http.sent.empty(); }));
        EXPECT_EQ(SentPath(), "player/leaderboard/" + path);
        // Lets the answer be handled before the next round clears the record and queues its own.
        RunFrames(2);
    }
}

// A page shorter than a full one shows where the board ends, and so how many players it has.
TEST_F(LeaderboardControllersTest, APageTellsHowManyPlayersTheBoardHasWhenItEndsWithinIt)
{
    int statsUpdates = 0;
    boards.updatedStats.Bind({&boards, [&](const std::string&) { ++statsUpdates; }});
    // Waits for a new request to go out as well as for the tracker to be idle, because the tracker
    // alone could look idle before the request has started.
    const auto load = [&](GetLeaderboardEventParameter parameter, const std::string& page) {
        http.Answer(fmt::format(R"({{"response": {}}})", page));
        const size_t sent = http.sent.size();
        Board(std::move(parameter));
        ASSERT_TRUE(RunUntil([&] { return http.sent.size() > sent && !Gold().tracker.IsRequestsInProgress(); }));
        RunFrames();
    };

    load({.code = "gold"}, Page(1, 100));
    // With 100 records the page is full and more may follow, so the count stays at 0.
    EXPECT_EQ(Gold().rankPlayersCount, 0);
    load({.code = "gold"}, Page(1, 37, 5));
    EXPECT_EQ(Gold().rankPlayersCount, 37);
    EXPECT_EQ(pvp.LeaderboardPlace(), 5);
    EXPECT_EQ(pvp.rankingPoints, 9995);
    EXPECT_TRUE(Gold().GetRecord(37));

    // Nothing after the player's own record: the board ends there.
    load({.code = "gold", .userGuid = "p20", .area = LeaderboardEntriesSortEnum::After}, R"({"lb": []})");
    // The request asked for what follows "p20", who has place 20, so the empty answer corrects the
    // count from 37 to 20.
    EXPECT_EQ(Gold().rankPlayersCount, 20);
    // Three loads raise two updates, matching the two that settled a count.
    EXPECT_EQ(statsUpdates, 2);
}

TEST_F(LeaderboardControllersTest, RequestsGoOneAfterTheOtherHoweverEachEndsAndARefusedOneIsSkipped)
{
    // The first request fails, and the page is meant for "silver": the refused request between
    // them is not sent and so uses up no answer.
    http.Answer("{}", 500);
    http.Answer(fmt::format(R"({{"response": {}}})", Page(1, 3)));
    Board({.code = "gold"});
    Board({.code = "gold", .userGuid = "me", .area = LeaderboardEntriesSortEnum::None});
    Board({.code = "silver"});
    // The other two wait behind the first, which has not been answered yet.
    EXPECT_EQ(http.sent.size(), 1);
    EXPECT_TRUE(Gold().tracker.IsRequestsInProgress());

    // Place 3 is the last record of the page, so finding it shows that the whole page was stored.
    ASSERT_TRUE(RunUntil([&] { return http.sent.size() == 2 && boards.GetLeaderboard("silver").GetRecord(3); }));
    EXPECT_EQ(SentPath(1), "player/leaderboard/silver/type/player");
    EXPECT_FALSE(Gold().tracker.IsRequestsInProgress());
    EXPECT_FALSE(boards.IsRequestsInProgress());
    EXPECT_EQ(console.Take("Leaderboard area type None is not supported"), 1);
    console.Take();
}

TEST_F(LeaderboardControllersTest, AShortBoardFindsThePlayersPlaceOnTheEventOrTheRank)
{
    pvp.currentRank->leaderboardCode = "gold";
    int entriesUpdates = 0;
    Get<EventModel>().leaderboardEntriesUpdated.Bind({&pvp, [&] { ++entriesUpdates; }});
    const auto entries = [&](LeaderboardEntriesSortEnum sorting) {
        Send<LeaderboardEvent>(LeaderboardEvent::UPDATE_ENTRIES, "gold", sorting, LeaderboardTypeEnum::PLAYER);
        RunFrames(3);
    };

    // Around sends nothing on a short board.
    entries(LeaderboardEntriesSortEnum::Around);
    EXPECT_TRUE(http.sent.empty());

    // The first "Me" has another hashtag, so the player is the second, at place 8.
    Answer(Outcome::SUCCESS, R"({"lb": [{"username": "Me", "hashtag": 3, "position": 1},
                                        {"username": "Me", "hashtag": 12, "position": 8}]})");
    entries(LeaderboardEntriesSortEnum::None);
    EXPECT_EQ(Get<LeaderboardModel>().entries.size(), 2);
    EXPECT_EQ(pvp.LeaderboardPlace(), 8);
    EXPECT_EQ(entriesUpdates, 1);

    // On the board of the event being played, the place is the event's.
    pvp.currentRank->leaderboardCode = "silver";
    const auto event = New<EventConfig>();
    event->leaderboardCode = "gold";
    Get<EventModel>().idToEventConfig.Set(3, event);
    // The last argument is the id 3 under which the event was stored, which is how the board
    // "gold" is tied to it.
    Get<TeamDeploymentModel>().SetBattleContext(
        New<BattleContext>(GameMode::EVENT, 30, std::nullopt, std::nullopt, 3u));
    Answer(Outcome::SUCCESS, R"({"lb": [{"username": "Me", "hashtag": 12, "position": 6}]})");
    entries(LeaderboardEntriesSortEnum::None);
    EXPECT_EQ(event->position, 6);
    // The rank now has the board "silver", so the earlier place of 8 is left alone while the event
    // gets 6.
    EXPECT_EQ(pvp.LeaderboardPlace(), 8);
    EXPECT_EQ(entriesUpdates, 2);
}

} // namespace
} // namespace Halberd
