/*
 * Turns a due refill into a change of the models, looking its id up afresh because the item or
 * event may have changed since the worker's snapshot was taken.
 */
#include "game/meta/time/RefillApplier.h"

#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/items/ItemHelper.h"

namespace Halberd {

void RefillApplier::Apply(const RefillContext& refill)
{
    if (refill.IsEvent) {
        ApplyEventRefill(refill.RefillId);
    } else {
        ApplyItemRefill(refill.RefillId);
    }
}

void RefillApplier::ApplyItemRefill(uint32_t itemId)
{
    const ItemRefreshConfig* rule = _items->itemRefreshesById.Find(itemId);
    // Only the stock before the step is compared: at a cap of 10 and steps of 3, a stock of 9
    // still gets its 3.
    if (!rule || _player->GetItemQuantity(itemId) >= ItemHelper::GetItemCap(*_player, *_items, itemId)) {
        return;
    }
    _player->AddItems(itemId, rule->amount);
}

void RefillApplier::ApplyEventRefill(uint32_t eventId)
{
    const Ref<EventConfig>* event = _events->idToEventConfig.Find(eventId);
    if (!event) {
        return;
    }
    (*event)->RefillEnergy();
    // Announced after the refill, so that listeners find the attempts already renewed.
    _events->eventEnergyRefreshed.Execute(eventId);
}

} // namespace Halberd
