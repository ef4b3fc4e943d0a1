/*
 * Holds the synced events and the player's progress, and sorts the events into four lists: begun
 * or announced, each open or locked by level. SortEvents empties the lists, places each event that
 * is not finished for good through ListFor, sorts them and joins their ids into orderedEventIds.
 * The lists are not synced themselves, so after a sync they stay as they were until SortEvents or
 * GetActiveEventIds runs.
 */
#include "game/data/events/EventModel.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "base/text/Unicode.h"
#include "engine/logging/SharedSymbols.h"
#include "game/data/SyncMarks.h"
#include "game/data/campaigns/MissionObjective.h"

namespace Halberd {
namespace {

// The date is compared first, by the sort key of its text, and the required level decides between
// equal dates: levels 12 and 5 with one closing time come out as 5, 12. Events equal in both keep
// the map's order.
void SortByTimeThenLevel(EventModel::Events& events, std::string EventConfig::* time)
{
    StableSortBy(events, [time](const Ref<EventConfig>& event) {
        return std::pair(Unicode::SortKey((*event).*time), event->levelRequired);
    });
}

std::vector<uint32_t> IdsOf(const EventModel::Events& events)
{
    std::vector<uint32_t> ids;
    for (const Ref<EventConfig>& event : events) {
        ids.push_back(event->eventId);
    }
    return ids;
}

} // namespace

void EventModel::Describe(TypeBuilder<EventModel>& type)
{
    type.Mark(SyncModel{"player/events"});
    type.Mark(SyncProperty());
    type.Field("idToEventConfig", &EventModel::idToEventConfig);
    type.Field("idToMissionConfig", &EventModel::idToMissionConfig);
    type.Field("groups", &EventModel::groups);
    type.Field("missionIdToPlayerObjectives", &EventModel::missionIdToPlayerObjectives);
    type.Field("missionIdToPlayerDailyCompletion", &EventModel::missionIdToPlayerDailyCompletion);
    type.Field("missionIdToPlayerDailyTry", &EventModel::missionIdToPlayerDailyTry);
}

bool EventModel::IsEventDataValid(const EventConfig* event)
{
    // The debug switch makes every event count as invalid, whatever it holds.
    if (!event || Global<SharedSymbols>().IS_DEBUG_INVALID_SERVER_DATA_ENABLED) {
        return false;
    }
    return !event->closingTime.empty() && !event->startingTime.empty() && !event->missionIds.empty();
}

void EventModel::SortEvents(int playerLevel, DateTime currentPlayerTimeZoneDateTime, DateTime currentUtcDateTime)
{
    // This order is also that of orderedEventIds, so begun events come before announced ones, and
    // open before locked within each.
    const auto lists = {&activeEvents, &lockedActiveEvents, &announcedEvents, &lockedAnnouncedEvents};
    for (Events* list : lists) {
        list->clear();
    }

    for (const auto& [id, event] : idToEventConfig) {
        if (!IsFinishedForGood(*event)) {
            const DateTime now = event->isTimeZoneGlobal ? currentUtcDateTime : currentPlayerTimeZoneDateTime;
            ListFor(*event, playerLevel, now).push_back(event);
        }
    }

    SortByTimeThenLevel(activeEvents, &EventConfig::closingTime);
    SortByTimeThenLevel(lockedActiveEvents, &EventConfig::closingTime);
    SortByTimeThenLevel(announcedEvents, &EventConfig::startingTime);
    SortByTimeThenLevel(lockedAnnouncedEvents, &EventConfig::startingTime);

    orderedEventIds.clear();
    for (const Events* list : lists) {
        AddRange(orderedEventIds, IdsOf(*list));
    }
}

bool EventModel::IsFinishedForGood(const EventConfig& event) const
{
    // The check for an empty list also guards back() below, which needs at least one mission.
    if (event.type != EventKind::PERMANENT || event.missionIds.empty()) {
        return false;
    }
    // A mission without a record counts as 0, so the event stays listed until the complete bit is
    // set.
    return missionIdToPlayerObjectives.GetOr(event.missionIds.back(), 0) & MissionObjective::MISSION_COMPLETE;
}

// A start equal to now counts as begun. A level 10 player finds an event that needs level 12 and
// starts tomorrow in lockedAnnouncedEvents.
EventModel::Events& EventModel::ListFor(const EventConfig& event, int playerLevel, DateTime now)
{
    // An event without a readable start counts as begun, so that it cannot take the other events down with it.
    const bool isAnnounced = now < DateTime::TryParse(event.startingTime).value_or(DateTime::MinValue());
    if (playerLevel < event.levelRequired) {
        return isAnnounced ? lockedAnnouncedEvents : lockedActiveEvents;
    }
    return isAnnounced ? announcedEvents : activeEvents;
}

std::vector<uint32_t> EventModel::GetActiveEventIds(DateTime currentPlayerTimeZoneDateTime, DateTime currentUtcDateTime,
                                                    int playerLevel)
{
    SortEvents(playerLevel, currentPlayerTimeZoneDateTime, currentUtcDateTime);
    return IdsOf(activeEvents);
}

void EventModel::Destroy()
{
    Super::Destroy();
    eventEnergyRefreshed.Dispose();
    leaderboardEntriesUpdated.Dispose();
}

} // namespace Halberd
