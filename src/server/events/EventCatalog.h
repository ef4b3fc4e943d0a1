#pragma once

#include "base/json/Json.h"
#include "game/data/events/EventKind.h"
#include "game/data/items/Price.h"
#include "server/Namespace.h"

namespace GameServer {

/// When an event of the table runs for a player.
enum class EventSchedule
{
    /// In weeks counted from the day on which the player joined.
    WEEK,
    /// From midnight UTC to midnight, on the event's weekday.
    DAY,
    /// From the day on which the player joined, without an end.
    ALWAYS,
};

/// A mission of an event, fought on the battle and arena of a campaign mission.
struct EventMissionRule
{
    uint32_t missionId = 0;
    uint32_t eventId = 0;
    uint32_t campaignMissionId = 0;
    uint32_t lootTable = 0;
    /// For a win.
    int points = 0;
};

/// The loot table that a number of points unlocks.
struct EventStepRule
{
    int points = 0;
    uint32_t lootTable = 0;
};

/// The loot table of a range of final places, from 1. The last is absent for a range that runs to the end.
struct EventBracketRule
{
    int first = 0;
    std::optional<int> last;
    uint32_t lootTable = 0;
};

/// One event of the table. Its texts are keys.
struct EventRule
{
    uint32_t eventId = 0;
    std::string identifier;
    EventKind kind = EventKind::POINTS;
    EventMetaType meta = EventMetaType::CLASSIC_PVE;
    EventSchedule schedule = EventSchedule::WEEK;
    /// Hours after the start of its week.
    int opensAfterHours = 0;
    /// For a DAY event, from 0 for Sunday.
    int weekday = -1;
    int levelRequired = 0;
    uint32_t groupId = 0;

    EventEnergyCost payEnergy = EventEnergyCost::FREE;
    /// When not 0, the attempts are this item of the player's stock, which refills by the items' own rule, in place
    /// of the event's counter.
    uint32_t energyItemId = 0;
    int startEnergy = 0;
    int refreshEnergy = 0;
    int refreshMinutes = 0;
    /// The first full refill of a run; each later one costs `priceStep` more. No price for an event that sells none.
    std::optional<Price> energyPrice;
    int priceStep = 0;

    uint32_t pointItemId = 0;
    std::string leaderboardCode;
    int samplePointsPercent = 0;
    /// The reference of the store's gacha offer that the event links to, or 0.
    uint32_t gacha = 0;
    bool isSimulationAllowed = true;
    bool completeOnce = false;

    std::string titleKey;
    std::string subtitleKey;
    std::string descriptionKey;
    std::string tileBackground;
    std::string tileBorderColor;

    /// In the order of play.
    std::vector<uint32_t> missionIds;
    std::vector<EventStepRule> steps;
    std::vector<EventBracketRule> brackets;

    bool IsPaying() const { return payEnergy != EventEnergyCost::FREE; }
    bool HasEnergyAsItem() const { return energyItemId != 0; }
    bool HasPoints() const { return meta != EventMetaType::CLASSIC_PVE && pointItemId != 0; }
    bool IsGuildEvent() const { return kind == EventKind::GUILD_EVENT; }
};

/// A group of events that the event list shows as one tile.
struct EventGroupRule
{
    uint32_t groupId = 0;
    std::string titleKey;
    std::string image;
};

/// The events that the server publishes, read from the events' table.
struct EventCatalog
{
    /// Throws when a row is malformed or names an event that the table lacks.
    static EventCatalog Read(const Json& file);

    const EventRule* FindByLeaderboard(std::string_view code) const;

    OrderedMap<uint32_t, EventRule> eventsById;
    OrderedMap<uint32_t, EventMissionRule> missionsById;
    OrderedMap<uint32_t, EventGroupRule> groupsById;
};

} // namespace GameServer
