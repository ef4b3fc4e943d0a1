/*
 * Works out, for one player at the player's current time, which events run, how the player stands
 * in them and what the client is told. CurrentRun derives the run from the clock and the day of
 * joining, and Standing brings the stored record up to that run before energy, wins or daily
 * counts are read. The describing methods join both with the catalog and the leaderboards into
 * JSON. Standing writes to the player's record, so even describing the events changes it. Standing
 * and RequireOpen take it for granted that the event has a current run, which Published checks.
 */
#include "server/events/EventProgress.h"

#include "base/containers/Lists.h"
#include "base/types/JsonWriter.h"
#include "game/data/campaigns/MissionObjective.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventGroupConfig.h"
#include "game/data/events/EventMissionConfig.h"
#include "server/Refusals.h"
#include "server/guilds/GuildStore.h"
#include "server/http/UtcText.h"

#include <limits>

namespace GameServer {
namespace {

using enum RuleCode;

constexpr int DAYS_A_WEEK = 7;
constexpr int SECONDS_A_MINUTE = 60;

/// How far ahead an event that never closes gives its closing time, which the client needs to list it.
constexpr int ALWAYS_OPEN_DAYS = 3650;

/// The client's mark of a bracket that runs to the last place.
constexpr int OPEN_END = std::numeric_limits<int>::min();

/// The icon of a guild that has none.
constexpr const char* DEFAULT_GUILD_ICON = "GP_05";

/// How many refills have fallen due from `start` up to `time`, on the grid of `interval`.
int64_t RefillsDue(DateTime start, DateTime time, TimeSpan interval)
{
    // The division drops the unfinished interval: from 00:00 to 01:10 at 30 minutes, 2 refills are
    // due. The interval must not be zero, which RefillEnergy makes sure of before it calls.
    return time <= start ? 0 : (time - start).Ticks() / interval.Ticks();
}

/// Those of another than the player, whose record the request does not read: a share of their arena points.
int SamplePoints(const EventRule& event, int arenaPoints)
{
    // The product is formed in 64 bits so that large arena points cannot overflow before the
    // division. At 15 percent, 1250 arena points give 187, as the fraction is cut off.
    return static_cast<int>(int64_t{arenaPoints} * event.samplePointsPercent / 100);
}

void SortBest(std::vector<EventGuildEntry>& entries)
{
    // The sort is stable, so guilds with equal points keep the order in which they were added, and
    // they still get different places: 50, 80 and 80 become 80 in place 1, 80 in place 2 and 50 in
    // place 3.
    std::ranges::stable_sort(entries, std::ranges::greater(), &EventGuildEntry::points);
    for (size_t index = 0; index < entries.size(); ++index) {
        entries[index].position = static_cast<int>(index) + 1;
    }
}

} // namespace

// The player's guild is looked up once and kept by value, so OwnGuild does not follow a change of
// guild made while this object lives. The player and the guild store are held by reference and
// must outlive it.
EventProgress::EventProgress(Player& player, const GuildStore& guilds)
    : _player(player),
      _rules(player.rules),
      _catalog(player.rules.events),
      _guilds(guilds),
      _ownGuild(guilds.FindOfMember(player.record.id))
{
}

std::optional<EventRun> EventProgress::CurrentRun(const EventRule& event) const
{
    const DateTime now = _player.now;
    if (event.schedule == EventSchedule::DAY) {
        // This is the one case without a run. A weekday left at -1 matches no day, so such an
        // event would never appear.
        if (static_cast<int>(now.Weekday()) != event.weekday) {
            return std::nullopt;
        }
        const DateTime today = now.Date();
        return EventRun{today, today, today.AddDays(1)};
    }
    const DateTime joined = _player.record.createdAt;
    if (event.schedule == EventSchedule::ALWAYS) {
        // The start stays the same from day to day, so Standing does not reset an event of this
        // kind as it does a weekly one.
        return EventRun{joined.Date(), joined.Date(), joined.Date().AddDays(ALWAYS_OPEN_DAYS)};
    }
    const DateTime firstWeek = joined.Date();
    // Weeks are counted from the midnight of the joining day, not from a fixed weekday. For a
    // player who joined on 3 March at 15:00, 18 March at 10:00 lies 15 whole days later, which
    // makes 2 weeks and a week that starts on 17 March. A clock before the first day counts as
    // week 0 instead of a negative one.
    const int64_t weeks = now < firstWeek ? 0 : (now - firstWeek).Days() / DAYS_A_WEEK;
    const DateTime weekStart = firstWeek.AddDays(static_cast<double>(weeks * DAYS_A_WEEK));
    // A newcomer sees an event that opens later in the week open that much after they joined.
    const DateTime opensFrom = event.opensAfterHours > 0 ? std::max(weekStart, joined) : weekStart;
    // With a delay of 24 hours, a player who joined at 15:00 gets the event at 15:00 on the next
    // day, and in later weeks at midnight one day into the week. The closing does not move with
    // the start, so a longer delay makes a shorter run.
    return EventRun{weekStart, opensFrom.AddHours(event.opensAfterHours), weekStart.AddDays(DAYS_A_WEEK)};
}

const EventRule& EventProgress::Published(uint32_t eventId) const
{
    const EventRule& event = Referenced(_catalog.eventsById, eventId);
    // Published does not mean open: a weekly event still waiting for its start has a run and
    // passes here, and RequireOpen is what refuses it.
    Require(CurrentRun(event).has_value(), UNKNOWN_REFERENCE, "The event is not published today");
    return event;
}

EventStanding& EventProgress::Standing(const EventRule& event)
{
    const EventRun run = *CurrentRun(event);
    EventStanding& standing = _player.record.events.GetOrAdd(event.eventId);
    // The start identifies the run. When it differs, the whole standing is replaced, so wins,
    // collected steps and bought refills of the last run go too. Counting the energy from now
    // keeps RefillEnergy from adding refills that fell due before this moment.
    if (standing.runStart != run.start) {
        standing = EventStanding{.runStart = run.start, .energy = event.startEnergy, .energyCountedAt = _player.now};
        if (event.pointItemId != 0) {
            // Points are kept as an item in the player's stock, not in the standing, so they would
            // carry over into the new run if they were not removed here.
            _player.record.itemIdToQuantity.Remove(event.pointItemId);
        }
    }
    // Daily counts end at midnight, which falls inside a weekly run, so they are cleared apart
    // from the run's reset.
    if (standing.day != _player.now.Date()) {
        standing.day = _player.now.Date();
        standing.missionIdToDailyTry.Clear();
        standing.missionIdToDailyCompletion.Clear();
    }
    // The refill has to follow the reset, because it counts from the moment that the reset has
    // just written.
    RefillEnergy(event, run, standing);
    return standing;
}

void EventProgress::RefillEnergy(const EventRule& event, const EventRun& run, EventStanding& standing) const
{
    const DateTime countedAt = standing.energyCountedAt;
    // The old moment is read first and then moved on, even when the method returns early. A full
    // counter therefore saves up nothing: after ten hours at the full amount, spending one attempt
    // does not bring it straight back.
    standing.energyCountedAt = _player.now;
    if (!event.IsPaying() || event.HasEnergyAsItem() || event.refreshMinutes <= 0 ||
        standing.energy >= event.startEnergy) {
        return;
    }
    const TimeSpan interval = TimeSpan::FromMinutes(event.refreshMinutes);
    // Nothing falls due after the closing. If the last count was later than that, the difference
    // below is not positive and the energy stays as it is.
    const DateTime until = std::min(_player.now, run.closing);
    // Subtracting two counts from the run's start gives the grid points passed since the last
    // count. With a start at 00:00 and 30 minutes between refills, a count at 00:50 and another at
    // 01:40 give 3 - 1 = 2. Dividing the 50 minutes in between would give 1 and drift off the
    // client's grid.
    const int64_t refills = RefillsDue(run.start, until, interval) - RefillsDue(run.start, countedAt, interval);
    if (refills > 0) {
        const int64_t refilled = standing.energy + refills * event.refreshEnergy;
        // The cap is the starting amount: 3 attempts and 4 refills of 1 make 7, which is cut to 5
        // when the event starts with 5. The sum is kept in 64 bits until then, so a long absence
        // cannot overflow it. A counter below zero is made up by the refills first.
        standing.energy = static_cast<int>(std::min<int64_t>(refilled, event.startEnergy));
    }
}

void EventProgress::RequireOpen(const EventRule& event) const
{
    const EventRun run = *CurrentRun(event);
    // The closing itself is already outside the run, so one daily run ends at the very moment at
    // which the next day begins.
    Require(run.start <= _player.now && _player.now < run.closing, LOCKED, "The event is not running");
    Require(_player.record.playerLevel >= event.levelRequired, LOCKED, "The player's level is too low for the event");
    Require(!event.IsGuildEvent() || OwnGuild() != nullptr, LOCKED, "The event is for the members of a guild");
}

void EventProgress::RequireUnlocked(const EventRule& event, const EventStanding& standing, uint32_t missionId) const
{
    const auto found = std::ranges::find(event.missionIds, missionId);
    Require(found != event.missionIds.end(), UNKNOWN_REFERENCE, "The mission is not one of the event's");
    // The first mission has none before it and is open from the start; each later one needs a win
    // of its neighbour in the list. The standing should come from Standing, or wins of an earlier
    // run could still unlock missions.
    if (found != event.missionIds.begin()) {
        const int previous = standing.missionIdToObjectives.GetOr(*(found - 1), 0);
        // The objectives are a set of bits, so the win is tested by its own bit and other
        // objectives reached do not count as one.
        Require((previous & MissionObjective::MISSION_COMPLETE) != 0, LOCKED, "The mission before is not won");
    }
    const bool isWon = (standing.missionIdToObjectives.GetOr(missionId, 0) & MissionObjective::MISSION_COMPLETE) != 0;
    // Wins are kept in the standing, so an event that allows one win allows it again after the
    // standing is reset for a new run.
    Require(!event.completeOnce || !isWon, ALREADY_DONE, "The mission can be won only once");
}

int EventProgress::Points(const EventRule& event) const
{
    return event.pointItemId == 0 ? 0 : _player.Quantity(event.pointItemId);
}

int EventProgress::Energy(const EventRule& event, const EventStanding& standing) const
{
    return event.HasEnergyAsItem() ? _player.Quantity(event.energyItemId) : standing.energy;
}

// Whether the event takes payment at all is not checked here, so the caller decides if a fight
// costs anything.
void EventProgress::SpendEnergy(const EventRule& event, EventStanding& standing, int count)
{
    if (event.HasEnergyAsItem()) {
        _player.Spend(event.energyItemId, count);
    } else {
        standing.energy -= count;
    }
}

std::optional<Price> EventProgress::EnergyPrice(const EventRule& event, const EventStanding& standing) const
{
    if (!event.energyPrice) {
        return std::nullopt;
    }
    // A refill priced at 50 with a step of 25 costs 100 after two purchases. The count of
    // purchases belongs to the standing, so a new run starts again at 50.
    return Price(event.energyPrice->itemId, event.energyPrice->amount + standing.refillsBought * event.priceStep);
}

std::vector<ArenaEntry> EventProgress::PlayerBoard(const EventRule& event) const
{
    std::vector<ArenaEntry> board;
    for (const auto& [id, opponent] : _rules.pvp.opponents) {
        // Opponents whose share comes to zero are left out, so at 0 percent the board holds the
        // player at most.
        if (const int points = SamplePoints(event, opponent.points); points > 0) {
            board.push_back({.id = opponent.id,
                             .username = opponent.name,
                             .hashtag = opponent.hashtag,
                             .portrait = opponent.portrait,
                             .level = opponent.level,
                             .points = points,
                             .guildName = opponent.guildName});
        }
    }
    if (const int points = Points(event); points > 0) {
        const PlayerRecord& record = _player.record;
        board.push_back({.id = record.id,
                         .username = record.username,
                         .hashtag = record.hashtag,
                         .portrait = record.portrait,
                         .level = record.playerLevel,
                         .points = points,
                         .guildName = OwnGuild() ? OwnGuild()->name : std::string()});
    }
    // No entry has been given its position above, and Position reads it, so the board must go
    // through this sort before it is returned.
    Arena::SortBest(board);
    return board;
}

std::vector<EventGuildEntry> EventProgress::GuildBoard(const EventRule& event) const
{
    std::vector<EventGuildEntry> board;
    // Only a member's arena points, or the player's own, give a guild points.
    for (const GuildRecord& guild : _guilds.WithArenaPointsOrOf(_player.record.id)) {
        int points = 0;
        for (const auto& [memberId, member] : guild.members) {
            // The player counts with the points really earned, the other members with a share of
            // their arena points. At 10 percent, members with 900 and 400 arena points and a
            // player with 35 points give 90 + 40 + 35 = 165.
            points += memberId == _player.record.id ? Points(event) : SamplePoints(event, member.pvpPoints);
        }
        if (points > 0) {
            board.push_back({.name = guild.name,
                             .icon = guild.icon.empty() ? DEFAULT_GUILD_ICON : guild.icon,
                             .members = static_cast<int>(guild.members.Size()),
                             .points = points});
        }
    }
    SortBest(board);
    return board;
}

int EventProgress::Position(const EventRule& event) const
{
    if (event.leaderboardCode.empty()) {
        return 0;
    }
    if (event.IsGuildEvent()) {
        const GuildRecord* ownGuild = OwnGuild();
        if (!ownGuild) {
            return 0;
        }
        const std::vector<EventGuildEntry> board = GuildBoard(event);
        // The entries carry no guild id, so the match goes by name and relies on no two guilds on
        // the board sharing one. A guild without points is not on the board and gets 0.
        const auto found = std::ranges::find(board, ownGuild->name, &EventGuildEntry::name);
        return found == board.end() ? 0 : found->position;
    }
    const std::vector<ArenaEntry> board = PlayerBoard(event);
    const auto found = std::ranges::find(board, _player.record.id, &ArenaEntry::id);
    return found == board.end() ? 0 : found->position;
}

Json EventProgress::DescribeEvents()
{
    Json::Members events;
    Json::Members missions;
    Json::Members objectives;
    Json::Members dailyTries;
    Json::Members dailyCompletions;
    std::vector<uint32_t> groupIds;
    for (const auto& [eventId, event] : _catalog.eventsById) {
        const std::optional<EventRun> run = CurrentRun(event);
        // A daily event of another weekday is left out altogether, with its missions and, unless
        // another running event shares it, its group.
        if (!run) {
            continue;
        }
        events.Add(std::to_string(eventId), DescribeEvent(event, *run));
        // DescribeEvent has just brought this standing up to date by the same clock, so the call
        // changes nothing more and serves to fetch it.
        const EventStanding& standing = Standing(event);
        for (const uint32_t missionId : event.missionIds) {
            const std::string key = std::to_string(missionId);
            missions.Add(key, DescribeMission(_catalog.missionsById.At(missionId)));
            objectives.Add(key, standing.missionIdToObjectives.GetOr(missionId, 0));
            dailyTries.Add(key, standing.missionIdToDailyTry.GetOr(missionId, 0));
            dailyCompletions.Add(key, standing.missionIdToDailyCompletion.GetOr(missionId, 0));
        }
        if (event.groupId != 0) {
            // Several events may share a group, which must be described once.
            AddUnique(groupIds, event.groupId);
        }
    }
    Json::Members groups;
    for (const uint32_t groupId : groupIds) {
        const EventGroupRule& rule = _catalog.groupsById.At(groupId);
        EventGroupConfig group;
        group.title = rule.titleKey;
        group.image = rule.image;
        groups.Add(std::to_string(groupId), JsonWriter().Write(group));
    }
    return Json::Members{{"idToEventConfig", std::move(events)},
                         {"idToMissionConfig", std::move(missions)},
                         {"groups", std::move(groups)},
                         {"missionIdToPlayerObjectives", std::move(objectives)},
                         {"missionIdToPlayerDailyCompletion", std::move(dailyCompletions)},
                         {"missionIdToPlayerDailyTry", std::move(dailyTries)}};
}

Json EventProgress::DescribeEvent(const EventRule& event, const EventRun& run)
{
    // This has to come before Position is asked: on a new run it removes the last run's points,
    // which would otherwise still count on the leaderboard.
    const EventStanding& standing = Standing(event);
    EventConfig config;
    config.eventId = event.eventId;
    config.type = event.kind;
    config.meta = event.meta;
    config.groupId = event.groupId;
    config.levelRequired = event.levelRequired;
    config.missionIds = event.missionIds;
    config.isSimulationAllowed = event.isSimulationAllowed;
    config.completeOnce = event.completeOnce;
    config.isTimeZoneGlobal = true;
    config.announceTime = ToUtcText(run.announce);
    config.startingTime = ToUtcText(run.start);
    config.closingTime = ToUtcText(run.closing);
    config.payEnergy = event.payEnergy;
    config.energyItem = event.energyItemId;
    config.energy = standing.energy;
    config.startEnergy = event.startEnergy;
    config.refreshEnergy = event.refreshEnergy;
    // The client gets seconds where the table has minutes: 30 becomes 1800.
    config.refreshRate = event.refreshMinutes * SECONDS_A_MINUTE;
    config.energyPrice = EnergyPrice(event, standing);
    config.pointItemId = event.pointItemId;
    for (size_t index = 0; index < event.steps.size(); ++index) {
        const EventStepRule& step = event.steps[index];
        // Collected steps are known by their index, so a stored 0 and 2 mark the first and the
        // third step.
        config.eventStepRewardConfigs.push_back(
            {step.points, step.lootTable, Contains(standing.stepsCollected, static_cast<int>(index))});
    }
    for (const EventBracketRule& bracket : event.brackets) {
        config.eventLeaderboardRewardConfigs.push_back(
            {bracket.first, bracket.last.value_or(OPEN_END), bracket.lootTable});
    }
    config.leaderboardCode = event.leaderboardCode;
    config.gacha = event.gacha;
    // The whole leaderboard is built and sorted for this one number, for each running event that
    // has a code.
    config.position = Position(event);
    config.inGameTitle = event.titleKey;
    config.inGameSubtitle = event.subtitleKey;
    config.inGameDescription = event.descriptionKey;
    config.showInGameDescription = !event.descriptionKey.empty();
    config.tileBackground = event.tileBackground;
    config.tileBorderColor = event.tileBorderColor;
    Json json = JsonWriter().Write(config);
    // An event that sells no refill has no price at all, which the client tells from a null one.
    if (!config.energyPrice) {
        json.AsObject().Remove("energyPrice");
    }
    return json;
}

Json EventProgress::DescribeMission(const EventMissionRule& mission) const
{
    // An event mission has no battle of its own: name, battle, arena and time limits come from the
    // campaign mission, while the id, the event and the reward are the event's. The campaign
    // mission it names must therefore exist in the rules.
    const MissionConfig& battle = *_rules.campaigns.missionsById.At(mission.campaignMissionId);
    EventMissionConfig config;
    config.missionId = mission.missionId;
    config.name = battle.name;
    config.battleId = battle.battleId;
    config.arenaId = battle.arenaId;
    config.arenaPreset = battle.arenaPreset;
    config.timeOut = battle.timeOut;
    config.objectiveTimeOut = battle.objectiveTimeOut;
    config.eventId = mission.eventId;
    config.rewardId = mission.lootTable;
    return JsonWriter().Write(config);
}

} // namespace GameServer
