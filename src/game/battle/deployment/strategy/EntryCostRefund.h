#pragma once

#include "base/containers/OrderedMap.h"
#include "base/object/Ref.h"

namespace Halberd {

class EventConfig;
class PlayerProgressionModel;

/// What the start of a battle has taken from the player: items, event energy and a daily try. It is measured around
/// the start, so that a battle that the server then refuses gives back exactly that.
class EntryCostRefund
{
public:
    /// Notes the counters that the start of this mission may change.
    void Measure(const PlayerProgressionModel& player, std::vector<uint32_t> itemIds, Ref<EventConfig> event,
                 uint32_t missionId);

    /// Keeps what has gone down since Measure.
    void Settle(const PlayerProgressionModel& player);

    /// Returns what was taken, once.
    void GiveBack(PlayerProgressionModel& player);

private:
    struct Counters
    {
        OrderedMap<uint32_t, int> itemQuantities;
        int eventEnergy = 0;
        int dailyTries = 0;
    };

    Counters Read(const PlayerProgressionModel& player) const;

    std::vector<uint32_t> _itemIds;
    Ref<EventConfig> _event;
    uint32_t _missionId = 0;
    Counters _before;

    /// Positive amounts that were taken.
    Counters _taken;
};

} // namespace Halberd
