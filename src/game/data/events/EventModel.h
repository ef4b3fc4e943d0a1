#pragma once

#include "base/time/DateTime.h"
#include "framework/tessel/AbstractStateModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventGroupConfig.h"
#include "game/data/events/EventMissionConfig.h"

namespace Halberd {

/// The current events and the player's progress in them. Each pull brings new records, so keep ids, not references.
class EventModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(EventModel, AbstractStateModel);

public:
    using Events = std::vector<Ref<EventConfig>>;

    static void Describe(TypeBuilder<EventModel>& type);

    static bool IsEventFree(const EventConfig& event) { return event.payEnergy == EventEnergyCost::FREE; }
    static bool IsEventDataValid(const EventConfig* event);

    /// Rebuilds the four lists and `orderedEventIds`. An event stays active after it has closed, until the server drops
    /// it; a permanent one goes when its last mission is won.
    void SortEvents(int playerLevel, DateTime currentPlayerTimeZoneDateTime, DateTime currentUtcDateTime);

    /// Sorts first.
    std::vector<uint32_t> GetActiveEventIds(DateTime currentPlayerTimeZoneDateTime, DateTime currentUtcDateTime,
                                            int playerLevel);

    void Destroy() override;

    OrderedMap<uint32_t, Ref<EventConfig>> idToEventConfig;
    OrderedMap<uint32_t, Ref<EventMissionConfig>> idToMissionConfig;
    OrderedMap<uint32_t, EventGroupConfig> groups;
    OrderedMap<uint32_t, int> missionIdToPlayerObjectives;
    OrderedMap<uint32_t, int> missionIdToPlayerDailyCompletion;
    OrderedMap<uint32_t, int> missionIdToPlayerDailyTry;

    /// Those that have begun by closing time, the others by starting time. Locked ones ask for a higher level.
    Events activeEvents;
    Events lockedActiveEvents;
    Events announcedEvents;
    Events lockedAnnouncedEvents;

    /// The four lists, one after the other.
    std::vector<uint32_t> orderedEventIds;

    /// With the event whose attempts have changed.
    Signal<uint32_t> eventEnergyRefreshed;
    Signal<bool> eventInfoUpdated;
    Signal<> leaderboardEntriesUpdated;

private:
    bool IsFinishedForGood(const EventConfig& event) const;
    Events& ListFor(const EventConfig& event, int playerLevel, DateTime now);
};

} // namespace Halberd
