/*
 * Plays events through the server's routes as a logged-in player and compares three things: the
 * codes answered, the event model published and the items saved. The fixture's helpers enter a
 * mission, win it, pull the events or read a board, and the tests chain them. Progress builds up
 * within a test, so the order of calls matters: a mission is prepared before it is played, and one
 * win leaves points, one attempt fewer and an open next mission behind it. Time comes from the
 * test clock, which the tests advance to reach a refill or a new week.
 */
#include "base/containers/Lists.h"
#include "game/data/campaigns/MissionObjective.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/events/NetworkEventEnergyResponseModel.h"
#include "game/data/events/NetworkEventResponseModel.h"
#include "game/data/items/ItemRefreshConfig.h"
#include "game/data/leaderboards/LeaderboardResponseModels.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/RouteHelper.h"
#include "server/Refusals.h"
#include "server/Rules.h"
#include "support/game/ServedGameTest.h"

namespace GameServer {
namespace {

using namespace ItemIdHelper;
using enum RuleCode;

// In seconds, the unit in which the test clock is advanced.
constexpr double HOUR = 60 * 60;
constexpr double DAY = 24 * HOUR;

/// The events of the table, as the real server publishes and plays them for one player.
class EventRoutesTest : public Testing::ServedGameTest
{
protected:
    EventRoutesTest()
    {
        Connect();
        Arrange([](Player& player) {
            player.record.playerLevel = 11;
            player.Give(GOLD, 1000);
        });
    }

    // The table is keyed by event id, so a readable identifier is found by walking it. An unknown
    // one throws, so that a misspelt name fails the test at once. The reference points into the
    // server's rules, not into a copy.
    static const EventRule& Rule(std::string_view identifier)
    {
        for (const auto& [eventId, event] : ServerRules().events.eventsById) {
            if (event.identifier == identifier) {
                return event;
            }
        }
        throw KeyNotFoundError(std::string(identifier));
    }

    // Pulls a fresh model rather than reading the one received at login, so the result shows what
    // earlier calls of the test changed on the server.
    Ref<EventModel> Events()
    {
        auto events = New<EventModel>();
        EXPECT_EQ(Pull(events), NO_CODE);
        return events;
    }

    // The reference returned points into the model kept in _events. The next call replaces that
    // model, so read what you need from one result before asking for another; Events() leaves it
    // alone.
    const EventConfig& Published(std::string_view identifier)
    {
        _events = Events();
        return *_events->idToEventConfig.At(Rule(identifier).eventId);
    }

    // Enters a mission with one of the starting soldiers and hands back the answer's code
    // unchecked, as some tests expect the entry to be refused.
    int Prepare(const EventRule& event, size_t missionIndex)
    {
        return Perform(RouteHelper::EVENT_PREPARE, {{"eventId", event.eventId},
                                                    {"missionId", At(event.missionIds, missionIndex)},
                                                    {"soldiers", Json::Members{{"4", Json(soldierId)}}}});
    }

    // Enters and then plays the mission, since a play without an entry is refused. The expected
    // code is for the play alone: the entry must succeed, so the mission has to be open and an
    // attempt left.
    Ref<NetworkEventResponseModel> Win(const EventRule& event, size_t missionIndex, int expectedCode = NO_CODE)
    {
        EXPECT_EQ(Prepare(event, missionIndex), NO_CODE);
        auto answer = New<NetworkEventResponseModel>();
        EXPECT_EQ(Perform(RouteHelper::EVENT_PLAY,
                          {{"eventId", event.eventId},
                           {"missionId", At(event.missionIds, missionIndex)},
                           {"completed", "True"},
                           {"soldierDead", 0},
                           {"secondSpent", 1}},
                          answer),
                  expectedCode);
        return answer;
    }

    // Gives a board as lines of name, position and points, such as "Iron Tide@2:1592", which
    // compare and print easily. A guild's line takes the entry's name, a player's the username.
    std::vector<std::string> Board(const EventRule& event, std::string_view type)
    {
        auto page = New<NetworkLeaderboardResponseModel>();
        page->parameters = event.leaderboardCode + "/type/" + std::string(type);
        EXPECT_EQ(Pull(page, true), NO_CODE);
        std::vector<std::string> lines;
        for (const Ref<LeaderboardEntry>& entry : page->lb) {
            const std::string& name = type == "guild" ? entry->name : entry->username;
            lines.push_back(name + "@" + std::to_string(entry->position) + ":" + std::to_string(entry->rankingPoints));
        }
        return lines;
    }

    // Counts from the saved record, not from the client's model; an item without an entry counts
    // as 0.
    int Held(uint32_t itemId) { return Saved().itemIdToQuantity.GetOr(itemId, 0); }

    // These two are set before the constructor's body runs, so they may depend on the server's
    // rules but not on the Connect() there.
    const EventRule& raid = Rule("HARBOUR_RAID");
    const uint32_t soldierId = ServerRules().startingSoldierIdsByCell.Values().front();

private:
    Ref<EventModel> _events;
};

TEST_F(EventRoutesTest, TheLoginAndThePullPublishTheTableWithTodaysOperationOnly)
{
    const Ref<EventModel> events = Events();
    // The login's model must list the same events, in the same order of keys, as one pulled
    // afterwards.
    const EventModel& atLogin = Get<EventModel>();
    EXPECT_EQ(atLogin.idToEventConfig.Keys(), events->idToEventConfig.Keys());

    const int weekday = static_cast<int>(TestClock().UtcNow().Weekday());
    int dailyCount = 0;
    for (const auto& [eventId, event] : ServerRules().events.eventsById) {
        // Events on a daily schedule are expected on their own weekday alone, the others on all
        // days. The weekday comes from the test clock, so the check holds whichever day it shows.
        const bool isToday = event.schedule != EventSchedule::DAY || event.weekday == weekday;
        EXPECT_EQ(events->idToEventConfig.Contains(eventId), isToday) << event.identifier;
        dailyCount += event.kind == EventKind::DAILY_FARM && isToday ? 1 : 0;
    }
    EXPECT_EQ(dailyCount, 1);

    const EventConfig& published = *events->idToEventConfig.At(raid.eventId);
    EXPECT_EQ(published.type, EventKind::LEADERBOARD);
    EXPECT_EQ(published.meta, EventMetaType::POINTS_LEADERBOARD);
    EXPECT_EQ(published.inGameTitle, "EVENT_DEFINE_TITLE_HARBOUR_RAID");
    EXPECT_EQ(published.energy, 5);
    EXPECT_EQ(published.refreshRate, 3600);
    EXPECT_EQ(published.energyPrice, Price(GOLD, 50));
    ASSERT_EQ(published.eventStepRewardConfigs.size(), 3u);
    EXPECT_EQ(published.eventStepRewardConfigs[0].pointValue, 100);
    ASSERT_EQ(published.eventLeaderboardRewardConfigs.size(), 3u);
    // The last range of positions carries the smallest int as its end, a value that no entry on a
    // board can have, as positions count from 1.
    EXPECT_EQ(published.eventLeaderboardRewardConfigs[2].endPosition, std::numeric_limits<int>::min());
    EXPECT_TRUE(ServerRules().gachas.gachasByReference.Contains(published.gacha)) << "the event links to a crate";

    // Fixed width and UTC, so that the texts sort as times; the sample runs now.
    const DateTime start = DateTime::Parse(published.startingTime);
    const DateTime closing = DateTime::Parse(published.closingTime);
    EXPECT_EQ(published.startingTime.size(), std::string("2026-01-01T00:00:00Z").size());
    EXPECT_LE(start, TestClock().UtcNow());
    EXPECT_GT(closing, TestClock().UtcNow());
    // An event still to begin is published ahead of its start, although entering it is refused as
    // LOCKED.
    EXPECT_GT(DateTime::Parse(events->idToEventConfig.At(Rule("SPRING_TIDE").eventId)->startingTime),
              TestClock().UtcNow());

    const uint32_t firstMission = raid.missionIds.front();
    const EventMissionConfig& mission = *events->idToMissionConfig.At(firstMission);
    // An event's mission names a campaign mission and is fought on that one's battle, so the
    // expected id is looked up through both tables.
    const MissionConfig& battle =
        *ServerRules().campaigns.missionsById.At(ServerRules().events.missionsById.At(firstMission).campaignMissionId);
    EXPECT_EQ(mission.battleId, battle.battleId);
    EXPECT_EQ(mission.eventId, raid.eventId);
    EXPECT_EQ(mission.simulationPrice, Price(AUTOWIN_TOKEN, 1));
    EXPECT_EQ(events->groups.Size(), 1u);
}

TEST_F(EventRoutesTest, AWinPaysTheFeeOnEntryScoresPointsAndOpensTheNextMission)
{
    // The second mission is refused here and accepted at the end of the test; the one thing
    // between is a win of the first.
    EXPECT_EQ(Prepare(raid, 1), static_cast<int>(LOCKED));
    const int cash = Held(CASH);

    const Ref<NetworkEventResponseModel> answer = Win(raid, 0);
    EXPECT_EQ(answer->pointDetails.basePoints, 120);
    EXPECT_EQ(Held(raid.pointItemId), 120);
    EXPECT_GT(Held(CASH), cash);

    // The pulled model is held in a variable of its own because the reference below points into
    // it.
    const Ref<EventModel> pulled = Events();
    const EventModel& events = *pulled;
    EXPECT_EQ(events.idToEventConfig.At(raid.eventId)->energy, 4);
    EXPECT_EQ(events.missionIdToPlayerObjectives.At(raid.missionIds[0]), MissionObjective::ALL);
    EXPECT_EQ(events.missionIdToPlayerDailyTry.At(raid.missionIds[0]), 1);
    EXPECT_EQ(events.missionIdToPlayerDailyCompletion.At(raid.missionIds[0]), 1);
    EXPECT_EQ(Prepare(raid, 1), NO_CODE);
}

TEST_F(EventRoutesTest, AttemptsComeBackOnTheHourlyGridFromTheStartAndNoHigherThanTheStart)
{
    Win(raid, 0);
    Win(raid, 0);
    EXPECT_EQ(Published("HARBOUR_RAID").energy, 3);

    // The grid runs from the start of the week, at midnight, so the next refill is at the next full hour.
    const DateTime now = TestClock().UtcNow();
    // Takes the seconds since the last full hour from an hour. At 10:20:00 that is 3600 - 37200 +
    // 10 * 3600 = 2400 seconds; exactly on the hour it is a whole 3600.
    const double toNextHour = HOUR - (now - now.Date()).TotalSeconds() + (now - now.Date()).Hours() * HOUR;
    // One second short of the hour nothing has come back; the next second brings the attempt.
    // Together the two steps pin the refill to the grid rather than to the time of the wins.
    TestClock().Advance(toNextHour - 1);
    EXPECT_EQ(Published("HARBOUR_RAID").energy, 3);
    TestClock().Advance(1);
    EXPECT_EQ(Published("HARBOUR_RAID").energy, 4);
    // Five more hours on top of 4 attempts would make 9, but the count stops at the 5 that the
    // event starts with.
    TestClock().Advance(5 * HOUR);
    EXPECT_EQ(Published("HARBOUR_RAID").energy, 5);
}

TEST_F(EventRoutesTest, TheEventsRefuseWhatTheirRulesForbid)
{
    const EventRule& guild = Rule("GUILD_MUSTER");
    EXPECT_EQ(Prepare(guild, 0), static_cast<int>(LOCKED)) << "a guild event for a player without a guild";
    EXPECT_EQ(Prepare(Rule("SPRING_TIDE"), 0), static_cast<int>(LOCKED)) << "an event not begun";
    EXPECT_EQ(Perform(RouteHelper::EVENT_PLAY,
                      {{"eventId", raid.eventId}, {"missionId", raid.missionIds[0]}, {"completed", "True"}}),
              static_cast<int>(NOT_EARNED))
        << "a play without an entry";
    EXPECT_EQ(Perform(RouteHelper::EVENT_SIMULATE,
                      {{"eventId", raid.eventId}, {"missionId", raid.missionIds[0]}, {"number", 1}}),
              static_cast<int>(NOT_EARNED))
        << "an auto-win without the stars";
    EXPECT_EQ(Perform(RouteHelper::EVENT_REWARD, {{"eventId", raid.eventId}, {"rewardIndex", 0}}),
              static_cast<int>(NOT_EARNED));
    // The event has three steps, at indices 0 to 2. Index 0 exists but its 100 points are not
    // reached yet, so it is not earned; index 3 names no step at all, hence the other code.
    EXPECT_EQ(Perform(RouteHelper::EVENT_REWARD, {{"eventId", raid.eventId}, {"rewardIndex", 3}}),
              static_cast<int>(UNKNOWN_REFERENCE));
    EXPECT_EQ(Perform(RouteHelper::EVENT_PREPARE, {{"eventId", 12345}, {"missionId", raid.missionIds[0]}}),
              static_cast<int>(UNKNOWN_REFERENCE));

    // Using up the attempts by winning matters for the simulation below: the mission has been won
    // by then, so the refusal is for attempts and no longer for missing stars.
    for (int attempt = 0; attempt < raid.startEnergy; ++attempt) {
        Win(raid, 0);
    }
    EXPECT_EQ(Prepare(raid, 0), static_cast<int>(NO_ATTEMPTS_LEFT));
    EXPECT_EQ(Perform(RouteHelper::EVENT_SIMULATE,
                      {{"eventId", raid.eventId}, {"missionId", raid.missionIds[0]}, {"number", 1}}),
              static_cast<int>(NO_ATTEMPTS_LEFT));
}

TEST_F(EventRoutesTest, AStepIsCollectedOnceAndASimulationUsesAttemptsAndTickets)
{
    // Two tokens are fewer than the attempts left after one win, which are 4. Asking for three
    // simulations therefore fails for want of tokens, not of attempts.
    Arrange([](Player& player) { player.record.itemIdToQuantity.Set(AUTOWIN_TOKEN, 2); });
    Win(raid, 0);
    const int gold = Held(GOLD);
    EXPECT_EQ(Perform(RouteHelper::EVENT_REWARD, {{"eventId", raid.eventId}, {"rewardIndex", 0}}), NO_CODE);
    EXPECT_GT(Held(GOLD), gold);
    EXPECT_EQ(Perform(RouteHelper::EVENT_REWARD, {{"eventId", raid.eventId}, {"rewardIndex", 0}}),
              static_cast<int>(ALREADY_DONE));
    EXPECT_TRUE(Published("HARBOUR_RAID").eventStepRewardConfigs[0].collected);

    EXPECT_EQ(Perform(RouteHelper::EVENT_SIMULATE,
                      {{"eventId", raid.eventId}, {"missionId", raid.missionIds[0]}, {"number", 3}}),
              static_cast<int>(NOT_ENOUGH_ITEMS));
    EXPECT_EQ(Perform(RouteHelper::EVENT_SIMULATE,
                      {{"eventId", raid.eventId}, {"missionId", raid.missionIds[0]}, {"number", 2}}),
              NO_CODE);
    // The refused request for three took nothing. One win and two simulations make 3 * 120 = 360
    // points, and of 5 attempts 2 remain.
    EXPECT_EQ(Held(AUTOWIN_TOKEN), 0);
    EXPECT_EQ(Held(raid.pointItemId), 3 * 120);
    EXPECT_EQ(Published("HARBOUR_RAID").energy, 2);
}

TEST_F(EventRoutesTest, ABoughtRefillFillsTheAttemptsAndRaisesTheNextPrice)
{
    Win(raid, 0);
    const int gold = Held(GOLD);
    auto answer = New<NetworkEventEnergyResponseModel>();
    EXPECT_EQ(Perform(RouteHelper::EVENT_ENERGY, {{"eventId", raid.eventId}}, answer), NO_CODE);
    EXPECT_EQ(answer->energyPrice, Price(GOLD, 75));
    EXPECT_EQ(Held(GOLD), gold - 50);
    EXPECT_EQ(Published("HARBOUR_RAID").energy, 5);

    // A repeat is accepted while the player can pay.
    Arrange([](Player& player) { player.record.itemIdToQuantity.Set(GOLD, 74); });
    // The first refill cost 50 and put the price at 75, so 74 gold is one short. The event asked
    // for next is refused with a different code, as a choice that does not exist rather than for
    // want of gold.
    EXPECT_EQ(Perform(RouteHelper::EVENT_ENERGY, {{"eventId", raid.eventId}}), static_cast<int>(NOT_ENOUGH_ITEMS));
    EXPECT_EQ(Perform(RouteHelper::EVENT_ENERGY, {{"eventId", Rule("DRILL_RECRUITS").eventId}}),
              static_cast<int>(INVALID_CHOICE));
}

TEST_F(EventRoutesTest, TheLeaderboardsRankThePlayerAndTheirGuildAmongTheSamples)
{
    const std::vector<std::string> before = Board(raid, "player");
    EXPECT_EQ(before.front(), "Maren Holt@1:740");
    EXPECT_FALSE(Contains(before, std::string("Commander@8:120")));
    // Position 0 means that the player is not ranked, as is the case before the first points.
    EXPECT_EQ(Published("HARBOUR_RAID").position, 0);

    Win(raid, 0);
    const std::string username = Saved().username;
    // Juno's 40 arena points give her 20 raid points, Odalys 90: the player's 120 come before them.
    EXPECT_TRUE(Contains(Board(raid, "player"), username + "@7:120"));
    EXPECT_EQ(Published("HARBOUR_RAID").position, 7);

    const EventRule& muster = Rule("GUILD_MUSTER");
    // The sample members count 40 percent of their arena points.
    EXPECT_EQ(Board(muster, "guild"),
              (std::vector<std::string>{"Gull Watch@1:2924", "Iron Tide@2:1592", "Lamplighters@3:480"}));
    EXPECT_EQ(Published("GUILD_MUSTER").position, 0);

    // Founding a guild is what lets the player into GUILD_MUSTER, which is LOCKED without one.
    EXPECT_EQ(Perform(RouteHelper::GUILD_CREATE, {{"name", "Harbour Rats"},
                                                  {"description", "Fresh blood"},
                                                  {"icon", "GP_03"},
                                                  {"state", 0},
                                                  {"motd", ""},
                                                  {"country", "FR"}}),
              NO_CODE);
    Win(muster, 0);
    // One win brings the new guild 100 points, behind the 480 of the third sample, so it comes
    // fourth.
    EXPECT_TRUE(Contains(Board(muster, "guild"), std::string("Harbour Rats@4:100")));
    EXPECT_EQ(Published("GUILD_MUSTER").position, 4);

    // An event's code never reaches the arena's boards, and an arena rank's is still the arena's.
    auto page = New<NetworkLeaderboardResponseModel>();
    page->parameters = raid.leaderboardCode + "/type/everyone";
    EXPECT_EQ(Pull(page, true), static_cast<int>(INVALID_CHOICE));
}

TEST_F(EventRoutesTest, ANewWeekStartsTheEventAgainAndTheProgressOutlivesARelaunchUntilThen)
{
    Win(raid, 0);
    // Logging in again within the same week must give back the attempts and points as they were.
    Connect();
    EXPECT_EQ(Published("HARBOUR_RAID").energy, 4);
    EXPECT_EQ(Held(raid.pointItemId), 120);

    // Seven days reach the next week from any weekday. Attempts, objectives and points all start
    // over, the point item included.
    TestClock().Advance(7 * DAY);
    const EventConfig& next = Published("HARBOUR_RAID");
    EXPECT_EQ(next.energy, 5);
    EXPECT_EQ(Events()->missionIdToPlayerObjectives.At(raid.missionIds[0]), 0);
    EXPECT_EQ(Held(raid.pointItemId), 0);
}

TEST_F(EventRoutesTest, APermanentEventTakesItsAttemptsFromAnItemThatRefillsByTheItemsRule)
{
    const EventRule& salvage = Rule("WRECK_SALVAGE");
    // Read in full before Published() is called again below, which replaces the model that this
    // reference points into.
    const EventConfig& published = Published("WRECK_SALVAGE");
    EXPECT_EQ(published.type, EventKind::PERMANENT);
    EXPECT_EQ(published.energyItem, EVENT_ENERGY__CAMPAIGN);
    EXPECT_FALSE(published.closingTime.empty());
    EXPECT_FALSE(published.energyPrice.has_value());

    const int permits = Held(EVENT_ENERGY__CAMPAIGN);
    ASSERT_GT(permits, 0) << "a new player holds a full stock";
    for (int attempt = 0; attempt < permits; ++attempt) {
        Win(salvage, 0);
    }
    EXPECT_EQ(Held(EVENT_ENERGY__CAMPAIGN), 0);
    EXPECT_EQ(Published("WRECK_SALVAGE").energy, 0) << "the event's own counter stays unused";
    EXPECT_EQ(Prepare(salvage, 0), static_cast<int>(NO_ATTEMPTS_LEFT));
    EXPECT_EQ(Perform(RouteHelper::EVENT_SIMULATE,
                      {{"eventId", salvage.eventId}, {"missionId", salvage.missionIds[0]}, {"number", 1}}),
              static_cast<int>(NO_ATTEMPTS_LEFT));
    EXPECT_EQ(Perform(RouteHelper::EVENT_ENERGY, {{"eventId", salvage.eventId}}), static_cast<int>(INVALID_CHOICE))
        << "the store sells the item; the event sells no refill";

    const ItemRefreshConfig& refill = ServerRules().items.itemRefreshesById.At(EVENT_ENERGY__CAMPAIGN);
    // One refill interval brings back the permit that this entry takes. The count is 0 again
    // before anything is played, so the permit is spent on entry.
    TestClock().Advance(refill.RegenTimeInSec());
    EXPECT_EQ(Prepare(salvage, 0), NO_CODE);
    EXPECT_EQ(Held(EVENT_ENERGY__CAMPAIGN), 0);

    // It never closes: weeks later its progress is still there, and the refilled permits open the next mission.
    TestClock().Advance(30 * DAY);
    EXPECT_EQ(Events()->missionIdToPlayerObjectives.At(salvage.missionIds[0]), MissionObjective::ALL);
    // The entry prepared before the wait was never played, and it does not keep the player from
    // entering another mission.
    Win(salvage, 1);
    EXPECT_EQ(Events()->missionIdToPlayerObjectives.At(salvage.missionIds[1]), MissionObjective::ALL);
}

} // namespace
} // namespace GameServer
