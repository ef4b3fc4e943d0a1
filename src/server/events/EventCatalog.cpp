/*
 * Turns the events' table into rules that are looked up by id. Groups and events are read first,
 * then the missions, steps and brackets, whose rows are attached to events already in the catalog,
 * so the events' sheet must come before those three. Cells are converted one at a time, and an
 * unknown schedule or an energy item with a refill of its own ends the read with a FormatError.
 * The leaderboard lookup scans the finished catalog.
 */
#include "server/events/EventCatalog.h"

#include "base/json/JsonConversions.h"
#include "base/types/Enum.h"
#include "game/data/SheetRows.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

std::string TextOf(const Json& row, std::string_view column)
{
    return ConvertTo<std::string>(row.At(column));
}

template <class T>
T ValueOf(const Json& row, std::string_view column)
{
    return ConvertTo<T>(row.At(column));
}

/// The id of a column that may be left empty, or 0.
uint32_t OptionalId(const Json& row, std::string_view column)
{
    // Callers pass the name without its suffix: "Group" looks up "Group_CRC". A cell that is not
    // found gives 0, which the rules take as none.
    const Json* id = row.Find(fmt::format("{}_CRC", column));
    return id ? ConvertTo<uint32_t>(*id) : 0;
}

// The match is exact, so "week" in small letters throws just as a misspelt word does.
EventSchedule ParseSchedule(const std::string& text)
{
    if (text == "WEEK") {
        return EventSchedule::WEEK;
    }
    if (text == "DAY") {
        return EventSchedule::DAY;
    }
    if (text == "ALWAYS") {
        return EventSchedule::ALWAYS;
    }
    throw FormatError(fmt::format("The schedule '{}' is unknown", text));
}

// The lists of missions, steps and brackets stay empty here; Read fills them from their own
// sheets.
EventRule ReadEvent(const Json& row)
{
    EventRule event{
        .eventId = ValueOf<uint32_t>(row, "Event_ID_CRC"),
        .identifier = TextOf(row, "Event_ID"),
        .kind = ParseEnum<EventKind>(TextOf(row, "Kind")),
        .meta = ParseEnum<EventMetaType>(TextOf(row, "Meta")),
        .schedule = ParseSchedule(TextOf(row, "Schedule")),
        .opensAfterHours = ValueOf<int>(row, "Opens_After"),
        .weekday = ValueOf<int>(row, "Weekday"),
        .levelRequired = ValueOf<int>(row, "Level"),
        .groupId = OptionalId(row, "Group"),
        .payEnergy = ParseEnum<EventEnergyCost>(TextOf(row, "Pay_Energy")),
        .energyItemId = OptionalId(row, "Energy_Item"),
        .startEnergy = ValueOf<int>(row, "Start_Energy"),
        .refreshEnergy = ValueOf<int>(row, "Refresh_Energy"),
        .refreshMinutes = ValueOf<int>(row, "Refresh_Minutes"),
        .priceStep = ValueOf<int>(row, "Price_Step"),
        .pointItemId = OptionalId(row, "Point_Item"),
        .leaderboardCode = TextOf(row, "Leaderboard"),
        .samplePointsPercent = ValueOf<int>(row, "Sample_Points"),
        .gacha = ValueOf<uint32_t>(row, "Gacha"),
        .isSimulationAllowed = ValueOf<bool>(row, "Simulation"),
        .completeOnce = ValueOf<bool>(row, "Complete_Once"),
        .titleKey = TextOf(row, "loc_title"),
        .subtitleKey = TextOf(row, "loc_subtitle"),
        .descriptionKey = TextOf(row, "loc_description"),
        .tileBackground = TextOf(row, "Background"),
        .tileBorderColor = TextOf(row, "Border"),
    };
    // The "Price" cell is read only beside a price item, so an event that sells no refill may
    // leave it out.
    if (const uint32_t priceItem = OptionalId(row, "Price_Item")) {
        event.energyPrice = Price(priceItem, ValueOf<int>(row, "Price"));
    }
    // The store sells an item's attempts; a refill of the event's counter would leave the item as it was.
    if (event.HasEnergyAsItem() && (event.energyPrice || event.refreshMinutes > 0)) {
        throw FormatError(fmt::format("The event '{}' refills an energy item of its own", event.identifier));
    }
    return event;
}

} // namespace

EventCatalog EventCatalog::Read(const Json& file)
{
    EventCatalog catalog;
    // DescribeEvents looks up the group of each running event that names one, so every group in
    // use needs a row in this sheet.
    ForEachRow(file, "Event_Group", [&](const Json& row) {
        const uint32_t groupId = ValueOf<uint32_t>(row, "Group_ID_CRC");
        catalog.groupsById.Add(groupId, {groupId, TextOf(row, "loc_title"), TextOf(row, "Image")});
    });
    ForEachRow(file, "Event_Define", [&](const Json& row) {
        EventRule event = ReadEvent(row);
        catalog.eventsById.Add(event.eventId, std::move(event));
    });
    ForEachRow(file, "Event_Mission", [&](const Json& row) {
        const EventMissionRule mission{
            .missionId = ValueOf<uint32_t>(row, "Mission_ID_CRC"),
            .eventId = ValueOf<uint32_t>(row, "Event_CRC"),
            .campaignMissionId = ValueOf<uint32_t>(row, "Battle_Of_CRC"),
            .lootTable = ValueOf<uint32_t>(row, "Reward_CRC"),
            .points = ValueOf<int>(row, "Points"),
        };
        // The order of these appends is the order of play: RequireUnlocked asks for a win of the
        // entry before, so moving rows in the sheet changes which missions are locked.
        catalog.eventsById.At(mission.eventId).missionIds.push_back(mission.missionId);
        catalog.missionsById.Add(mission.missionId, mission);
    });
    ForEachRow(file, "Event_Step", [&](const Json& row) {
        // A player's collected steps are stored as indexes into this list. A row put in before
        // others would shift those marks onto different steps, while one added after an event's
        // last step leaves them as they are.
        catalog.eventsById.At(ValueOf<uint32_t>(row, "Event_CRC"))
            .steps.push_back({ValueOf<int>(row, "Points"), ValueOf<uint32_t>(row, "Reward_CRC")});
    });
    ForEachRow(file, "Event_Bracket", [&](const Json& row) {
        const Json* last = row.Find("Last");
        // A row with "First" 11 and no "Last" covers every place from 11 down, and DescribeEvent
        // sends its end as OPEN_END.
        catalog.eventsById.At(ValueOf<uint32_t>(row, "Event_CRC"))
            .brackets.push_back({.first = ValueOf<int>(row, "First"),
                                 .last = last ? std::optional(ConvertTo<int>(*last)) : std::nullopt,
                                 .lootTable = ValueOf<uint32_t>(row, "Reward_CRC")});
    });
    return catalog;
}

const EventRule* EventCatalog::FindByLeaderboard(std::string_view code) const
{
    for (const auto& [eventId, event] : eventsById) {
        // Without the check for an empty code, a search for an empty text would return some event
        // that has no leaderboard. The pointer returned leads into the catalog and is good only
        // while the catalog lives and its events stay in place.
        if (!event.leaderboardCode.empty() && event.leaderboardCode == code) {
            return &event;
        }
    }
    return nullptr;
}

} // namespace GameServer
