/*
 * Changes the slot and the trail before firing the matching signal, so listeners find the model
 * updated; a reset fires none. UpdateCurrentSlot appends without clearing, so the slot's piece
 * comes first only after a reset.
 */
#include "game/data/gear/GearCraftingModel.h"

namespace Halberd {

void GearCraftingModel::UpdateCurrentSlot(const GearSlotConfig& slot, Ref<ItemConfig> item)
{
    _currentGearSlotConfig = slot;
    _craftingHistory.push_back(std::move(item));
    currentGearChanged.Execute();
}

void GearCraftingModel::AddToHistory(Ref<ItemConfig> item)
{
    // The move below may leave item empty, so its id is read first.
    const uint32_t itemId = item->id;
    _craftingHistory.push_back(std::move(item));
    craftingHistoryIncreased.Execute(itemId);
}

void GearCraftingModel::RemoveFromHistory(uint32_t itemId)
{
    while (!_craftingHistory.empty() && _craftingHistory.back()->id != itemId) {
        _craftingHistory.pop_back();
    }
    craftingHistoryDecreased.Execute();
}

void GearCraftingModel::Reset()
{
    _currentGearSlotConfig.reset();
    ResetHistory();
}

} // namespace Halberd
