/*
 * Works out what a battle start cost by comparing the player's counters before and after, and can
 * return it. The calls go in the order Measure, Settle, GiveBack, and the counters read by the
 * first are the basis for the second.
 */
#include "game/battle/deployment/strategy/EntryCostRefund.h"

#include "game/data/events/EventConfig.h"
#include "game/data/player/PlayerProgressionModel.h"

namespace Halberd {

void EntryCostRefund::Measure(const PlayerProgressionModel& player, std::vector<uint32_t> itemIds,
                              Ref<EventConfig> event, uint32_t missionId)
{
    _itemIds = std::move(itemIds);
    _event = std::move(event);
    _missionId = missionId;
    _before = Read(player);
    _taken = {};
}

// Going from 5 items to 3 records 2; a gain records nothing. Daily tries count upwards, so their
// subtraction is reversed: 1 to 2 records 1.
void EntryCostRefund::Settle(const PlayerProgressionModel& player)
{
    const Counters after = Read(player);
    for (const auto& [itemId, quantity] : _before.itemQuantities) {
        const int taken = quantity - after.itemQuantities.At(itemId);
        if (taken > 0) {
            _taken.itemQuantities.Set(itemId, taken);
        }
    }
    _taken.eventEnergy = std::max(0, _before.eventEnergy - after.eventEnergy);
    _taken.dailyTries = std::max(0, after.dailyTries - _before.dailyTries);
}

void EntryCostRefund::GiveBack(PlayerProgressionModel& player)
{
    for (const auto& [itemId, quantity] : _taken.itemQuantities) {
        player.AddItems(itemId, quantity);
    }
    // An event whose energy is an item has been given it back above.
    if (_event && !_event->HasEnergyAsItem() && _taken.eventEnergy > 0) {
        // Consuming a negative amount adds the energy back.
        _event->ConsumeEnergy(player, -_taken.eventEnergy);
    }
    if (_taken.dailyTries > 0) {
        player.missionIdToDailyTry.At(_missionId) -= _taken.dailyTries;
    }
    // Emptied so that a second call returns nothing.
    _taken = {};
}

// Both readings use the same item ids, so Settle finds each item again.
EntryCostRefund::Counters EntryCostRefund::Read(const PlayerProgressionModel& player) const
{
    Counters counters;
    for (const uint32_t itemId : _itemIds) {
        counters.itemQuantities.Set(itemId, player.GetItemQuantity(itemId));
    }
    if (_event && !_event->HasEnergyAsItem()) {
        counters.eventEnergy = _event->GetEnergyCount(player);
    }
    counters.dailyTries = player.missionIdToDailyTry.GetOr(_missionId, 0);
    return counters;
}

} // namespace Halberd
