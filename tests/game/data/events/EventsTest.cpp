/*
 * Checks the rules of timed events: which ones a player sees and in what order, how attempts are
 * paid and refilled, which countdown is shown and how completion is measured. The first test fills
 * a whole EventModel from JSON, as a server answer would. The others change the fixture's single
 * event step by step, so each expectation depends on the fields set before it.
 */
#include "engine/ui/text/RichText.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/net/ObjectSynchronizer.h"
#include "support/game/LocalizedTest.h"

namespace Halberd {
namespace {

using Ids = std::vector<uint32_t>;

class EventsTest : public Testing::LocalizedTest
{
protected:
    EventConfig event;
    PlayerProgressionModel player;
};

TEST_F(EventsTest, SortsAPullIntoTheFourLists)
{
    EventModel events;
    // At level 5, events 4 and 5 are open, 3 has started but needs level 9, and 1 and 2 are still
    // to come. Event 6 stays active past its closing time, while event 7, whose one mission has an
    // objectives entry, is not listed.
    ObjectSynchronizer().SyncObject(events, R"({
        "idToEventConfig": {
            "1": {"eventId": 1, "startingTime": "2026-05-03", "levelRequired": 9},
            "2": {"eventId": 2, "startingTime": "2026-05-01T11:00", "isTimeZoneGlobal": true},
            "3": {"eventId": 3, "startingTime": "2026-04-01", "levelRequired": 9},
            "4": {"eventId": 4, "startingTime": "2026-05-01T11:00", "closingTime": "2026-06-01", "levelRequired": 5},
            "5": {"eventId": 5, "startingTime": "2026-04-01", "closingTime": "2026-06-01", "levelRequired": 2},
            "6": {"eventId": 6, "closingTime": "2026-04-02", "type": 64, "missionIds": [61, 62]},
            "7": {"eventId": 7, "startingTime": "2026-04-01", "type": 64, "missionIds": [71]}},
        "idToMissionConfig": {
            "61": {"missionId": 61, "gatingConfigs": [{"type": 1, "paramType": 6, "paramValue": 20}]},
            "62": {"missionId": 62, "simulationPrice": {"amount": 3}}},
        "missionIdToPlayerObjectives": {"61": 7, "71": 1}})");
    // The clocks are two hours apart around 11:00. Event 4 follows the player's clock and has
    // begun; event 2 is global, is compared with UTC and has not.
    const DateTime playerTime(2026, 5, 1, 12);
    const DateTime utc(2026, 5, 1, 10);

    EXPECT_EQ(events.GetActiveEventIds(playerTime, utc, 5), (Ids{6, 5, 4}));
    EXPECT_EQ(events.orderedEventIds, (Ids{6, 5, 4, 3, 2, 1}));
    // Level 9 opens event 3, which moves to the front. Event 1 stays announced, since its start is
    // still two days away.
    events.SortEvents(9, playerTime, utc);
    EXPECT_EQ(events.orderedEventIds, (Ids{3, 6, 5, 4, 2, 1}));
    EXPECT_EQ(events.announcedEvents.size(), 2u);

    EXPECT_FALSE(EventModel::IsEventDataValid(events.idToEventConfig.At(5).Get()));
    EXPECT_EQ(events.idToMissionConfig.At(61)->gatingConfigs.at(0).paramType, GatingParamType::LEVEL);
    // The JSON gives just an amount, so the item of the price comes from the default.
    EXPECT_EQ(events.idToMissionConfig.At(62)->simulationPrice, Price(ItemIdHelper::AUTOWIN_TOKEN, 3));
}

TEST_F(EventsTest, AttemptsAreACounterOrAnItem)
{
    event.energy = 3;
    EXPECT_EQ(event.GetEnergyCount(player), 0);
    // Until payEnergy is FEE the count reads 0, even with energy at 3, yet entry is allowed. A
    // zero count alone does not mean that the event is closed to the player.
    EXPECT_TRUE(event.HasEnoughEnergyToEnter(player));

    event.payEnergy = EventEnergyCost::FEE;
    event.ConsumeEnergy(player, 1);
    EXPECT_EQ(event.GetEnergyCount(player), 2);

    event.energyItem = 40;
    player.itemStock.itemIdToQuantity.Set(40, 1);
    // Once energyItem is set, the attempt is taken from the player's stock, which falls from 1 to
    // 0. The event's own counter stays at 2.
    event.ConsumeEnergy(player, 1);
    EXPECT_FALSE(event.HasEnoughEnergyToEnter(player));
    EXPECT_EQ(event.energy, 2);
}

TEST_F(EventsTest, RefillsUpToTheCapWhileOpen)
{
    DateModel date;
    date.SetServerUTC("2026-05-01T10:00:00");
    event.isTimeZoneGlobal = true;
    event.energy = 3;
    event.startEnergy = 5;
    event.refreshEnergy = 4;
    EXPECT_FALSE(event.CanBeRefilled(date));
    event.closingTime = "2026-05-02";
    EXPECT_TRUE(event.CanBeRefilled(date));
    // A date without a time means midnight, which is already past at 10:00. A permanent event
    // ignores this and can still be refilled.
    event.closingTime = "2026-05-01";
    EXPECT_FALSE(event.CanBeRefilled(date));
    event.type = EventKind::PERMANENT;
    EXPECT_TRUE(event.CanBeRefilled(date));

    // 3 plus 4 would be 7, but startEnergy caps the result at 5. An event at its cap cannot be
    // refilled again.
    event.RefillEnergy();
    EXPECT_EQ(event.energy, 5);
    EXPECT_FALSE(event.CanBeRefilled(date));
}

TEST_F(EventsTest, ShowsTheCountdownOfItsOwnRefillOrItsItems)
{
    Texts().AddContent({{"UNIT_DAY", "d"}, {"UNIT_HOUR", "h"}, {"UNIT_MINUTE", "m"}, {"UNIT_SECOND", "s"}});
    ItemsConfigModel items;
    TimeModel time;
    event.eventId = 5;
    // Fractions of a second are cut off, so 65.9 shows as 1m 5s.
    time.SetEventRefillTimeRemaining(5, 65.9f);
    time.SetItemRefillTimeRemaining(40, 7);
    EXPECT_EQ(Engine::RichText::StripTags(event.GetNextRefreshTimeRemaining(time, items)), "1m 5s");

    event.energyItem = 40;
    EXPECT_EQ(event.GetNextRefreshTimeRemaining(time, items), "");
    // The item's 7 seconds were known before, but the countdown stays empty until the item has a
    // refresh entry in the config.
    items.itemRefreshesById.Add(40, {});
    EXPECT_EQ(Engine::RichText::StripTags(event.GetNextRefreshTimeRemaining(time, items)), "7s");

    time.SetItemRefillTimeRemaining(40, 0);
    EXPECT_FALSE(time.HasItemRefill(40));
    EXPECT_EQ(event.GetNextRefreshTimeRemaining(time, items), "");
}

TEST_F(EventsTest, CompletionCountsStepsPassedOrMissionsWon)
{
    event.meta = EventMetaType::POINTS;
    EXPECT_EQ(event.GetEventCompletion(&player), 0);

    event.pointItemId = 40;
    event.eventStepRewardConfigs = {{.pointValue = 100}, {.pointValue = 200}, {.pointValue = 300}};
    // A step counts when the points exceed it, not when they equal it. 100 passes none, 200 passes
    // one of three (33), 201 passes two (66, cut from 66.7) and 400 passes all three.
    for (const auto& [points, percent] : {std::pair{100, 0}, {200, 33}, {201, 66}, {400, 100}}) {
        player.itemStock.itemIdToQuantity.Set(40, points);
        EXPECT_EQ(event.GetEventPercentCompletion(&player), percent) << points;
    }

    event.type = EventKind::GUILD_EVENT;
    // The player still holds 400 points, which would give full completion by steps. A guild event
    // uses missions won instead, here 1 of 4.
    player.completedMissionCountByEventId.Set(0, 1);
    player.totalMissionCountByEventId.Set(0, 4);
    EXPECT_EQ(event.GetEventCompletion(&player), 0.25f);
    EXPECT_EQ(event.GetEventCompletion(nullptr), 0);
}

} // namespace
} // namespace Halberd
