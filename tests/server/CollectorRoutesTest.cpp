#include "server/routes/CollectorRoutes.h"

#include "base/text/Numbers.h"
#include "server/Refusals.h"
#include "server/http/Responses.h"
#include "server/players/PlayerStore.h"
#include "support/TestPaths.h"
#include "support/game/ServedGameTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

namespace GameServer {
namespace {

std::string BatchBody(Json::Array events, std::string_view profileId = "profile-1")
{
    return Json(Json::Members{{"profileId", profileId}, {"events", std::move(events)}}).ToText();
}

HttpMessage Batch(Json::Array events)
{
    return {.method = HttpMethod::POST,
            .url = std::string(CollectorRoutes::PREFIX) + "events",
            .body = BatchBody(std::move(events))};
}

Json Event(std::string_view id, std::string_view name, Json data = Json::Members{{"level", 3}})
{
    return Json::Members{{"id", id}, {"type", "Custom"}, {"name", name}, {"data", std::move(data)}};
}

/// Of nearly the most that the listener takes in one request.
Json LargeEvent(std::string_view id)
{
    return Event(id, "UI_SCENE", Json::Members{{"pad", std::string(60'000, 'x')}});
}

/// What the collector keeps of a large event lies between these: its pad, and its identifiers and names beside.
constexpr int64_t LEAST_LARGE_RECORD_BYTES = 60'000;
constexpr int64_t MOST_LARGE_RECORD_BYTES = 60'200;

std::vector<std::string> NamesOf(const std::vector<CollectorRoutes::Event>& events)
{
    std::vector<std::string> names;
    for (const CollectorRoutes::Event& event : events) {
        names.push_back(event.name);
    }
    return names;
}

class CollectorRoutesTest : public testing::Test
{
protected:
    /// Adds the events "later-1" to "later-`count`" to the file as launches after this server's would have, each with
    /// `padBytes` of data.
    void AddLaterEvents(int64_t count, int padBytes = 0)
    {
        store.Transact([&] {
            store.Run(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < CAST(? AS INTEGER)) "
                "INSERT INTO collected_events (id, record) SELECT 'later-' || i, json_object('id', 'later-' || i, "
                "'profileId', 'profile-1', 'type', 'Custom', 'name', 'UI_SCENE', 'data', "
                "json_object('pad', printf('%.*c', CAST(? AS INTEGER), 'x'))) FROM n",
                {std::to_string(count), std::to_string(padBytes)});
        });
    }

    Testing::TemporaryFolder folder;
    PlayerStore store{folder / "players.db"};
};

TEST_F(CollectorRoutesTest, KeepsEachEventOnceHoweverOftenItsBatchComes)
{
    CollectorRoutes collector(store);
    collector.Post(Batch({Event("a", "UI_SCENE"), Event("b", "STORE_EXIT")}));
    const HttpResponse again = collector.Post(Batch({Event("b", "STORE_EXIT"), Event("c", "mobile.stop")}));
    EXPECT_EQ(Json::Parse(again.body).At("kept"), 1);

    const std::vector<CollectorRoutes::Event> events = collector.Events();
    EXPECT_EQ(NamesOf(events), (std::vector<std::string>{"UI_SCENE", "STORE_EXIT", "mobile.stop"}));
    EXPECT_EQ(events[0].profileId, "profile-1");
    EXPECT_EQ(events[0].data.At("level"), 3);

    // A server that starts again names only what comes from then on, and still keeps each event once.
    CollectorRoutes restarted(store);
    EXPECT_TRUE(restarted.Events().empty());
    restarted.Post(Batch({Event("c", "mobile.stop"), Event("d", "mobile.start")}));
    EXPECT_EQ(NamesOf(restarted.Events()), std::vector<std::string>{"mobile.start"});
}

TEST_F(CollectorRoutesTest, AStartKeepsTheNewestEventsOfThoseBeforeItAndStillKnowsThem)
{
    CollectorRoutes(store).Post(Batch({Event("first", "game.start")}));
    // Many launches' events after it.
    const int64_t later = CollectorRoutes::KEPT_EVENTS + 40;
    AddLaterEvents(later);

    CollectorRoutes restarted(store);
    std::vector<std::string> kept;
    store.Transact([&] {
        kept = {store.Run("SELECT count(*) FROM collected_events").value(),
                store.Run("SELECT count(*) FROM collected_events WHERE id = 'first'").value(),
                store.Run("SELECT id FROM collected_events ORDER BY sequence LIMIT 1").value()};
    });
    EXPECT_EQ(kept, (std::vector<std::string>{std::to_string(CollectorRoutes::KEPT_EVENTS), "0", "later-41"}));

    // What an installation had under way as its last run ended comes again, and is kept once still.
    const std::string lastBefore = "later-" + std::to_string(later);
    const HttpResponse again = restarted.Post(Batch({Event(lastBefore, "UI_SCENE"), Event("next", "mobile.start")}));
    EXPECT_EQ(Json::Parse(again.body).At("kept"), 1);
    EXPECT_EQ(NamesOf(restarted.Events()), std::vector<std::string>{"mobile.start"});
}

TEST_F(CollectorRoutesTest, ABatchWithOneMalformedEventIsRefusedWhole)
{
    CollectorRoutes collector(store);
    Json noData = Event("b", "STORE_EXIT");
    noData.Set("data", "text");
    const std::vector<Json> malformed = {
        Json::Members{{"id", "b"}, {"type", "Custom"}, {"data", Json::Members()}},
        noData,
        Event("b", std::string(CollectorRoutes::MAX_NAME_BYTES + 1, 'n')),
        Event(std::string(65, 'i'), "STORE_EXIT"),
    };
    for (const Json& event : malformed) {
        try {
            collector.Post(Batch({Event("a", "UI_SCENE"), event}));
            ADD_FAILURE() << event.ToText();
        } catch (const RequestError& refusal) {
            EXPECT_EQ(refusal.status, 400) << event.ToText();
        }
    }
    EXPECT_THROW(collector.Post({.method = HttpMethod::POST, .url = "/collector/events", .body = "{"}), RequestError);
    EXPECT_THROW(collector.Post({.method = HttpMethod::GET, .url = "/collector/events"}), RequestError);
    EXPECT_TRUE(collector.Events().empty());
}

/// A start keeps only so many bytes of the events before it, the newest, however large the events were.
TEST_F(CollectorRoutesTest, AStartKeepsTheNewestEventsWithinTheirBytes)
{
    CollectorRoutes(store).Post(Batch({Event("first", "game.start")}));
    // Enough events of 60 kB to take twice the bytes that a start keeps.
    const int64_t later = 2 * CollectorRoutes::KEPT_BYTES / 60'000;
    AddLaterEvents(later, 60'000);

    CollectorRoutes restarted(store);
    std::vector<std::string> kept;
    store.Transact([&] {
        kept = {store
                    .Run("SELECT sum(length(CAST(record AS BLOB))) <= CAST(? AS INTEGER) FROM collected_events",
                         {std::to_string(CollectorRoutes::KEPT_BYTES)})
                    .value(),
                store.Run("SELECT count(*) FROM collected_events").value(),
                store.Run("SELECT id FROM collected_events ORDER BY sequence DESC LIMIT 1").value()};
    });
    EXPECT_EQ(kept[0], "1");
    // Each holds 60 kB of data, and some hundred bytes beside.
    EXPECT_GT(Numbers::Parse<int64_t>(kept[1]), CollectorRoutes::KEPT_BYTES / 61'000);
    EXPECT_EQ(kept[2], "later-" + std::to_string(later));
}

/// Installations post their batches through the server's socket.
class CollectorServedTest : public Testing::ServedGameTest
{
protected:
    httplib::Result Post(const std::string& body)
    {
        return _client.Post(std::string(CollectorRoutes::PREFIX) + "events", body, "application/json");
    }

    /// Posts a large event of the profile at a time until the collector refuses one, and gives the status of the
    /// refusal, or 200 when it took more than a profile's bound; `posted` counts those taken.
    int FillAs(const std::string& profileId, int& posted)
    {
        while (posted <= CollectorRoutes::MOST_BYTES_OF_ONE / LEAST_LARGE_RECORD_BYTES) {
            const httplib::Result answer =
                Post(BatchBody({LargeEvent(fmt::format("{}-{}", profileId, posted))}, profileId));
            if (!answer || answer->status != HttpCodes::OK) {
                return answer ? answer->status : 0;
            }
            ++posted;
        }
        return HttpCodes::OK;
    }

    /// Posts `batches` batches of one small event as the profile, each of which must be taken.
    void PostAs(const std::string& profileId, int batches)
    {
        for (int batch = 0; batch < batches; ++batch) {
            const std::string eventId = fmt::format("{}-{}", profileId, _posted++);
            const httplib::Result answer = Post(BatchBody({Event(eventId, "mobile.start")}, profileId));
            ASSERT_TRUE(answer && answer->status == HttpCodes::OK) << eventId;
        }
    }

    static int64_t KeptOf(const std::string& profileId)
    {
        const std::vector<CollectorRoutes::Event> events = Server().Collector().Events();
        return std::ranges::count(events, profileId, &CollectorRoutes::Event::profileId);
    }

private:
    int _posted = 0;
    httplib::Client _client{Server().Url().substr(0, Server().Url().size() - 1)};
};

/// Past a profile's bound its batches are refused, so that the installation sends them later; what was taken stays,
/// a batch taken before is taken again, and other profiles are still served.
TEST_F(CollectorServedTest, AProfilesEventsAreBoundedAndThoseTakenAreKept)
{
    int posted = 0;
    EXPECT_EQ(FillAs("p1", posted), TOO_MANY_REQUESTS);
    EXPECT_GE(posted, CollectorRoutes::MOST_BYTES_OF_ONE / MOST_LARGE_RECORD_BYTES);
    EXPECT_LE(posted, CollectorRoutes::MOST_BYTES_OF_ONE / LEAST_LARGE_RECORD_BYTES);
    EXPECT_EQ(KeptOf("p1"), posted);

    const httplib::Result again = Post(BatchBody({LargeEvent("p1-0")}, "p1"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, HttpCodes::OK);
    EXPECT_EQ(Json::Parse(again->body).At("kept"), 0);

    const httplib::Result other = Post(BatchBody({Event("p2-0", "mobile.start")}, "p2"));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, HttpCodes::OK);
    EXPECT_EQ(KeptOf("p2"), 1);
    Connect();
}

/// Past the bound of the profiles that a run keeps events of, while each has sent a second batch, a new profile's
/// events are refused, and every event taken stays.
TEST_F(CollectorServedTest, TheProfilesOfARunAreBoundedAndTheirEventsAreKept)
{
    for (int profile = 0; profile < CollectorRoutes::MOST_PROFILES; ++profile) {
        PostAs(fmt::format("profile-{}", profile), 2);
    }
    const httplib::Result newcomer = Post(BatchBody({Event("newcomer-start", "mobile.start")}, "newcomer"));
    ASSERT_TRUE(newcomer);
    EXPECT_EQ(newcomer->status, TOO_MANY_REQUESTS);
    EXPECT_THAT(newcomer->body, testing::HasSubstr("holds as many events as it keeps in one run"));
    EXPECT_EQ(std::ssize(Server().Collector().Events()), 2 * CollectorRoutes::MOST_PROFILES);
    Connect();
}

/// Profiles that sent one batch and nothing since give way, the oldest first and with their events, to a new one;
/// one that came back keeps every event.
TEST_F(CollectorServedTest, ProfilesThatSentOneBatchGiveWayToANewOne)
{
    PostAs("honest", 2);
    for (int profile = 1; profile < CollectorRoutes::MOST_PROFILES; ++profile) {
        PostAs(fmt::format("flood-{}", profile), 1);
    }
    PostAs("newcomer", 1);
    PostAs("later", 1);
    PostAs("honest", 1);
    EXPECT_EQ(KeptOf("honest"), 3);
    EXPECT_EQ(KeptOf("newcomer"), 1);
    EXPECT_EQ(KeptOf("later"), 1);
    EXPECT_EQ(KeptOf("flood-1"), 0);
    EXPECT_EQ(KeptOf("flood-2"), 0);
    EXPECT_EQ(KeptOf("flood-3"), 1);
    EXPECT_EQ(std::ssize(Server().Collector().Events()), CollectorRoutes::MOST_PROFILES + 2);
    Connect();
}

/// When profiles that flood the collector hold all the bytes of a run, their oldest events give way to the batches of
/// one that sends less, and they are refused themselves; what the others sent stays.
TEST_F(CollectorServedTest, AFloodThatHoldsAllTheBytesGivesWayToAProfileThatSendsLess)
{
    const httplib::Result early = Post(BatchBody({Event("early-start", "mobile.start")}, "early"));
    ASSERT_TRUE(early && early->status == HttpCodes::OK);
    constexpr int FLOODERS = CollectorRoutes::MOST_BYTES / CollectorRoutes::MOST_BYTES_OF_ONE;
    int posted = 0;
    for (int flooder = 0; flooder < FLOODERS; ++flooder) {
        int postedOfOne = 0;
        ASSERT_EQ(FillAs(fmt::format("flood-{}", flooder), postedOfOne), TOO_MANY_REQUESTS);
        posted += postedOfOne;
    }
    EXPECT_LE(posted, CollectorRoutes::MOST_BYTES / LEAST_LARGE_RECORD_BYTES);

    for (int event = 0; event < 5; ++event) {
        const httplib::Result late = Post(BatchBody({LargeEvent(fmt::format("late-{}", event))}, "late"));
        ASSERT_TRUE(late);
        EXPECT_EQ(late->status, HttpCodes::OK) << event;
    }
    const httplib::Result flood = Post(BatchBody({LargeEvent("flood-0-again")}, "flood-0"));
    ASSERT_TRUE(flood);
    EXPECT_EQ(flood->status, TOO_MANY_REQUESTS);
    EXPECT_EQ(KeptOf("early"), 1);
    EXPECT_EQ(KeptOf("late"), 5);
    EXPECT_LT(KeptOf("flood-0") + KeptOf("flood-1") + KeptOf("flood-2") + KeptOf("flood-3"), posted);
    Connect();
}

} // namespace
} // namespace GameServer
