#include "server/routes/CollectorRoutes.h"

#include "server/Refusals.h"
#include "server/players/PlayerStore.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace GameServer {
namespace {

HttpMessage Batch(Json::Array events)
{
    return {.method = HttpMethod::POST,
            .url = std::string(CollectorRoutes::PREFIX) + "events",
            .body = Json(Json::Members{{"profileId", "profile-1"}, {"events", std::move(events)}}).ToText()};
}

Json Event(std::string_view id, std::string_view name)
{
    return Json::Members{{"id", id}, {"type", "Custom"}, {"name", name}, {"data", Json::Members{{"level", 3}}}};
}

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
    store.Transact([&] {
        store.Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < CAST(? AS INTEGER)) "
                  "INSERT INTO collected_events (id, record) SELECT 'later-' || i, json_object('id', 'later-' || i, "
                  "'profileId', 'profile-1', 'type', 'Custom', 'name', 'UI_SCENE', 'data', json('{}')) FROM n",
                  {std::to_string(later)});
    });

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

} // namespace
} // namespace GameServer
