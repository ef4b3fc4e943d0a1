#pragma once

#include "base/object/Handle.h"
#include "game/meta/time/RefillPass.h"

namespace Halberd {

class EventModel;
class ItemsConfigModel;
class PlayerProgressionModel;

/// Applies, on the main thread, the refills that the refill worker found due.
class RefillApplier
{
public:
    RefillApplier(Handle<PlayerProgressionModel> player, Handle<ItemsConfigModel> items, Handle<EventModel> events)
        : _player(std::move(player)), _items(std::move(items)), _events(std::move(events))
    {
    }

    /// A refill of an item or event that is gone is dropped. So is an item's refill that finds the stock at its cap
    /// already: the worker keeps passing while the main thread stands still, and queues one refill a pass meanwhile.
    /// The refill that reaches the cap may still pass it, by less than one step.
    void Apply(const RefillContext& refill);

private:
    void ApplyItemRefill(uint32_t itemId);
    void ApplyEventRefill(uint32_t eventId);

    Handle<PlayerProgressionModel> _player;
    Handle<ItemsConfigModel> _items;
    Handle<EventModel> _events;
};

} // namespace Halberd
