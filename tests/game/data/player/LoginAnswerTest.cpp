/*
 * Checks that a server answer is written into the models the game already holds. The fixture hands
 * its four models to the connection before the first answer arrives, and each further answer goes
 * through Receive into the same objects, raising their signals on the way. The last test takes
 * another route, through the game's data layer, where the model is bound before Synchronize fills
 * it.
 */
#include "framework/game/Game.h"
#include "game/data/connection/ConnectionModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/objectives/ObjectiveEventsModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/net/ObjectSynchronizer.h"
#include "support/engine/EngineTest.h"
#include "support/framework/Journal.h"

namespace Halberd {
namespace {

using Ids = std::vector<uint32_t>;
using Testing::Journal;

// Ids such as 3181971283 are above 2147483647, so they need the unsigned 32-bit keys that the
// models use.
constexpr char FIRST_ANSWER[] = R"({
    "player": {
        "_id": "p1", "createdAt": "2026-01-05T08:00:00Z", "playerLevel": 4, "country": "FR",
        "itemIdToQuantity": {"3181971283": 50, "7": 2},
        "soldierIdToSoldierProgression": {"10": {"soldierId": 10, "unlocked": true}, "11": {"soldierId": 11}},
        "missionIdToObjectives": {"11": 7},
        "soldierLoadouts": [{"gameMode": 1, "reference": 379006196, "soldiers": {"4": 10}}],
        "orderLoadouts": [{"gameMode": 3, "orders": [2273580365], "orderToTactics": {"2273580365": {"tactics": [9]}}}],
        "completedObjectiveIds": [21], "tutorialsCompleted": {"5": false},
        "lastPurchaseLoot": [{"rewards": {"7": 2}}]},
    "date": {"server": "2026-05-01T12:00:00", "serverUTC": "2026-05-01T10:00:00", "localReset": "2026-05-02"},
    "events": {"idToEventConfig": {"5": {"eventId": 5, "payEnergy": 2, "energyPrice": {"itemId": 7, "amount": 9}}}},
    "objectiveEvents": {"objectiveEvents": [{"objectiveGroupReference": 2}]}})";

constexpr char SECOND_ANSWER[] = R"({
    "player": {
        "playerLevel": 5, "itemIdToQuantity": {"3181971283": 20}, "missionIdToObjectives": [],
        "completedObjectiveIds": [21, 22], "isInPendingGuildCreation": true},
    "date": {"serverUTC": "2026-05-01T11:00:00"},
    "events": {"idToEventConfig": {"6": {"eventId": 6}}}})";

class LoginAnswerTest : public Testing::EngineTest
{
protected:
    LoginAnswerTest()
    {
        connection.player = player;
        connection.date = date;
        connection.events = events;
        connection.objectiveEvents = objectiveEvents;
        Receive(FIRST_ANSWER);
    }

    void Receive(std::string_view answer)
    {
        ObjectSynchronizer().SyncObject(connection, answer);
        EXPECT_EQ(console.Take("did not exit cleanly"), 0);
    }

    Ref<PlayerProgressionModel> player = New<PlayerProgressionModel>();
    Ref<DateModel> date = New<DateModel>();
    Ref<EventModel> events = New<EventModel>();
    Ref<ObjectiveEventsModel> objectiveEvents = New<ObjectiveEventsModel>();
    ConnectionModel connection;
};

TEST_F(LoginAnswerTest, FillsTheLiveModels)
{
    EXPECT_EQ(player->id, "p1");
    EXPECT_EQ(player->creationDateTime, DateTime(2026, 1, 5, 8));
    EXPECT_EQ(player->GetItemQuantity(3181971283), 50);
    EXPECT_TRUE(player->HasSoldier(10));
    // Soldier 11 has a progression entry but no unlocked flag, so having an entry does not mean
    // owning the soldier.
    EXPECT_FALSE(player->HasSoldier(11));
    EXPECT_EQ(player->soldierLoadouts.at(0).soldiers.At(4), 10u);
    EXPECT_EQ(player->orderLoadouts.at(0).gameMode, GameMode::PVP);
    EXPECT_EQ(player->orderLoadouts.at(0).orderToTactics.At(2273580365).tactics, Ids{9});
    // The key alone counts: the answer maps 5 to false and the chain is still completed.
    EXPECT_TRUE(player->IsTutorialChainCompleted(5));
    EXPECT_EQ(player->lastPurchaseLoot.at(0).rewards.At(7), 2);

    date->ParseServerDates();
    EXPECT_EQ(date->GetCurrentServerUtcDateTime(), DateTime(2026, 5, 1, 10));
    // Counted from the server's local 12:00 to midnight, 12 hours; from the UTC 10:00 it would be
    // 14.
    EXPECT_EQ(date->SecondsBeforeLocalReset(), 12 * 3600);
    EXPECT_EQ(events->idToEventConfig.At(5)->payEnergy, EventEnergyCost::FEE_IF_WIN);
    EXPECT_EQ(events->idToEventConfig.At(5)->energyPrice, Price(7, 9));
    EXPECT_EQ(objectiveEvents->objectiveEvents.at(0).objectiveGroupReference, 2u);
}

TEST_F(LoginAnswerTest, ASecondAnswerRefillsTheSameObjectsAndRaisesTheirSignals)
{
    // A reference taken before the second answer has to show the new contents afterwards, which
    // holds because the map is refilled in place.
    const OrderedMap<uint32_t, int>& quantities = player->itemStock.itemIdToQuantity;
    player->objectiveCompleted.Bind([] { Journal::Note("objective"); });
    player->pendingGuildCreation.Bind([](bool isPending) { Journal::Note(isPending ? "guild" : "no guild"); });

    Receive(SECOND_ANSWER);
    // The completed list grows from one id to two, which raises objectiveCompleted, and the guild
    // flag turns true.
    EXPECT_EQ(Journal::Take(), "objective guild");
    EXPECT_EQ(player->playerLevel, 5);
    // A field the answer leaves out keeps its value, while a map it does carry is replaced: item 7
    // is gone, and an empty array empties a map.
    EXPECT_EQ(player->country, "FR");
    EXPECT_EQ(quantities, (OrderedMap<uint32_t, int>{{3181971283, 20}}));
    EXPECT_TRUE(player->missionIdToObjectives.IsEmpty());
    // Nothing here calls ParseServerDates; the UTC time can be read right after the answer.
    EXPECT_EQ(date->GetCurrentServerUtcDateTime(), DateTime(2026, 5, 1, 11));
    EXPECT_EQ(events->idToEventConfig.Keys(), Ids{6});

    Receive(R"({"player": {"completedObjectiveIds": [22, 23]}})");
    EXPECT_EQ(Journal::Take(), "") << "a list of the same length announces nothing";
}

TEST_F(LoginAnswerTest, TheNameComesThroughTheDataLayer)
{
    const auto name = New<PlayerModel>();
    Data& data = Game::Instance().data;
    data.BindDataStorage(name);
    EXPECT_TRUE(name->IsNameRegistrationPopupRequired());

    data.Synchronize(std::string_view(R"({"player": {"username": "Ada", "hashtag": 42}})"), nullptr);
    EXPECT_EQ(name->PlayerUniqueName(), "Ada #42");
    // The hashtag is left out here, so 42 stays from the answer before and joins the new username.
    data.Synchronize(std::string_view(R"({"player": {"username": "Eve"}})"), nullptr);
    EXPECT_EQ(name->PlayerUniqueName(), "Eve #42");
}

} // namespace
} // namespace Halberd
