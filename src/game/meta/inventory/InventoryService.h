#pragma once

#include "game/data/items/CraftableItemStateEnum.h"
#include "game/net/bridge/VantorComplientService.h"

namespace Halberd {

class GearsConfigModel;
class ItemsConfigModel;
class PlayerProgressionModel;
class SoldiersConfigModel;
struct GearSlotConfig;

/// Tells whether an item, a gear slot or a weapon is held, can be crafted or must be found, and mirrors a craft that
/// the server has accepted in the stock. An evaluation reserves what it counts, so that nothing is counted twice.
class InventoryService final : public VantorComplientService
{
    DECLARE_TYPE(InventoryService, VantorComplientService);

public:
    /// OWNED, CAN_CRAFT or FIND.
    CraftableItemStateEnum GetItemState(uint32_t itemId, float quantity);

    /// CAN_CRAFT or FIND.
    CraftableItemStateEnum GetCraftableItemState(uint32_t itemId, float quantity);
    CraftableItemStateEnum GetSlotStatForSoldierId(const GearSlotConfig& slot, uint32_t soldierId);
    CraftableItemStateEnum GetWeaponState(uint32_t soldierId, uint32_t weaponId) const;

    /// Crafts missing parts first. Throws, with the stock untouched, when that does not cover it.
    void LaunchCraftItem(uint32_t itemId, int quantity);

    void ResetItemSpending() { _itemIdToSpentQuantity.Clear(); }

    /// Reserves the amount if the stock covers it on top of what is reserved.
    bool CanAffordInSpending(uint32_t itemId, float amount);

private:
    void Start() override;
    void Destroy() override;
    void OnCustomTesselReady() override;
    void OnCustomGameInitialized() override;

    CraftableItemStateEnum EvaluateItem(uint32_t itemId, float quantity, int depth);
    CraftableItemStateEnum EvaluateCraft(uint32_t itemId, float quantity, int depth);
    bool CanCoverRecipe(uint32_t itemId, int count, int depth);
    void CraftItem(uint32_t itemId);

    void ItemQuantitiesChangedHandler(uint32_t itemId, float amount);
    void OnTokensGained(uint32_t soldierId, uint32_t tokenId, int amount);

    Handle<PlayerProgressionModel> _player;
    Handle<SoldiersConfigModel> _soldiers;
    Handle<ItemsConfigModel> _items;
    Handle<GearsConfigModel> _gears;
    OrderedMap<uint32_t, float> _itemIdToSpentQuantity;
};

} // namespace Halberd
