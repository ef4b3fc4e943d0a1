#pragma once

#include "base/signals/Signal.h"
#include "framework/data/StateModel.h"
#include "game/data/gear/GearSlotConfig.h"
#include "game/data/items/ItemConfig.h"

namespace Halberd {

/// The state of the crafting screen: the slot being filled, and the trail of items that the player has opened.
class GearCraftingModel final : public StateModel
{
    DECLARE_TYPE(GearCraftingModel, StateModel);

public:
    Signal<> currentGearChanged;

    /// With the id of the item that was added.
    Signal<uint32_t> craftingHistoryIncreased;
    Signal<> craftingHistoryDecreased;

    int CurrentGearSlot() const { return _currentGearSlotConfig ? _currentGearSlotConfig->slotId : 0; }
    const std::optional<GearSlotConfig>& CurrentGearSlotConfig() const { return _currentGearSlotConfig; }

    /// The slot's own piece comes first.
    const std::vector<Ref<ItemConfig>>& CraftingHistory() const { return _craftingHistory; }

    void UpdateCurrentSlot(const GearSlotConfig& slot, Ref<ItemConfig> item);
    void AddToHistory(Ref<ItemConfig> item);

    /// Goes back to the item, which stays. One that is not on the trail empties it.
    void RemoveFromHistory(uint32_t itemId);
    void ResetHistory() { _craftingHistory.clear(); }

    void Reset() override;

private:
    std::optional<GearSlotConfig> _currentGearSlotConfig;
    std::vector<Ref<ItemConfig>> _craftingHistory;
};

} // namespace Halberd
