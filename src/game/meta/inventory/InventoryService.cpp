/*
 * Judges whether items, gear slots and weapons are owned, craftable or still to be found, carries
 * out crafting, and turns stock gains into signals. Item queries reset a ledger of spent
 * quantities and then walk the recipe tree, reserving stock as they go, so that two parts cannot
 * count the same unit. LaunchCraftItem makes the same walk as a check before CraftItem touches the
 * stock. The player's model comes after Start, and the stock signal is bound later still.
 */
#include "game/meta/inventory/InventoryService.h"

#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/TokenItemConfig.h"
#include "game/data/items/WeaponItemConfig.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/training/SoldierTrainingModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

using enum CraftableItemStateEnum;

/// Recipes nested deeper than this can only be a loop.
constexpr int MAX_RECIPE_DEPTH = 16;

} // namespace

CraftableItemStateEnum InventoryService::GetItemState(uint32_t itemId, float quantity)
{
    ResetItemSpending();
    return EvaluateItem(itemId, quantity, 0);
}

// Never answers OWNED: enough held copies give CAN_CRAFT, even for an item without a recipe.
CraftableItemStateEnum InventoryService::GetCraftableItemState(uint32_t itemId, float quantity)
{
    ResetItemSpending();
    return EvaluateCraft(itemId, quantity, 0);
}

CraftableItemStateEnum InventoryService::GetSlotStatForSoldierId(const GearSlotConfig& slot, uint32_t soldierId)
{
    const Ref<SoldierProgression> soldier = _player->soldierIdToSoldierProgression.GetOr(soldierId, nullptr);
    if (!soldier) {
        return LOCKED;
    }
    // An equipped slot is answered before level or unlocking is looked at. Otherwise, with level 5
    // required, a soldier at level 4 gives OWNED_BUT_LOCK if the piece is in stock and LOCKED if
    // not.
    if (soldier->IsSlotEquipped(slot.slotId)) {
        return EQUIPED;
    }
    const bool isHeld = _player->CanAfford(slot.gearItemId, 1);
    if (soldier->soldierLevel < slot.levelRequired || !soldier->unlocked) {
        return isHeld ? OWNED_BUT_LOCK : LOCKED;
    }
    return isHeld ? OWNED : GetCraftableItemState(slot.gearItemId, 1);
}

CraftableItemStateEnum InventoryService::GetWeaponState(uint32_t soldierId, uint32_t weaponId) const
{
    const SoldierProgression& soldier = *_player->soldierIdToSoldierProgression.At(soldierId);
    const CraftableItemStateEnum whenHeld = soldier.selectedWeaponId == weaponId ? EQUIPED : OWNED;
    // Dummy soldiers skip the unlock and stock checks, so their weapons always count as held.
    if (SoldierConfigHelper::IsDummyConfig(soldierId)) {
        return whenHeld;
    }
    if (!soldier.unlocked) {
        return LOCKED;
    }
    if (_player->GetItemQuantity(weaponId) != 0) {
        return whenHeld;
    }

    const auto& weapon = CastOrThrow<WeaponItemConfig>(*_items->itemsById.At(weaponId));
    // A weapon that is not held can only be made from the one before it, so that one must exist
    // and be in stock. Only then do the materials decide between CAN_CRAFT and FIND.
    if (weapon.previousWeaponId == 0 || _player->GetItemQuantity(weapon.previousWeaponId) == 0) {
        return LOCKED;
    }
    const auto isAffordable = [this](const auto& cost) { return _player->CanAfford(cost.key, cost.value); };
    return std::ranges::all_of(weapon.materialCostByMaterialId, isAffordable) ? CAN_CRAFT : FIND;
}

void InventoryService::LaunchCraftItem(uint32_t itemId, int quantity)
{
    ResetItemSpending();
    // The whole batch is checked before anything changes, so a shortfall throws with the stock
    // untouched. Copies already held do not lessen the need: making 2 while holding 5 still takes
    // the parts for 2.
    if (!_gears->itemRecipesById.Contains(itemId) || !CanCoverRecipe(itemId, quantity, 0)) {
        throw InvalidOperationError(fmt::format("The stock does not cover the crafting of item {}", itemId));
    }
    _player->itemCraftStarted.Execute(itemId);
    for (int count = 0; count < quantity; ++count) {
        CraftItem(itemId);
    }
    _player->itemCraftStopped.Execute(itemId);
}

bool InventoryService::CanAffordInSpending(uint32_t itemId, float amount)
{
    float& spent = _itemIdToSpentQuantity.GetOrAdd(itemId);
    // With 10 in stock and 6 spent, another 4 fit and are reserved, after which 1 more is refused.
    // A refusal reserves nothing.
    if (static_cast<float>(_player->GetItemQuantity(itemId)) < spent + amount) {
        return false;
    }
    spent += amount;
    return true;
}

void InventoryService::Start()
{
    _soldiers = GetModel<SoldiersConfigModel>();
    _items = GetModel<ItemsConfigModel>();
    _gears = GetModel<GearsConfigModel>();
    VantorComplientService::Start();
}

void InventoryService::Destroy()
{
    // The player's model is missing if the service is destroyed before the tessel was ready.
    if (_player) {
        _player->itemQuantitiesChanged.Unbind({this, &InventoryService::ItemQuantitiesChangedHandler});
    }
    VantorComplientService::Destroy();
}

void InventoryService::OnCustomTesselReady()
{
    _player = GetTesselModel<PlayerProgressionModel>(this);
}

void InventoryService::OnCustomGameInitialized()
{
    _player->itemQuantitiesChanged.Bind({this, &InventoryService::ItemQuantitiesChangedHandler});
}

// A quantity that the stock covers in full is reserved at once. Otherwise EvaluateCraft takes what
// is left and looks to the recipe for the rest.
CraftableItemStateEnum InventoryService::EvaluateItem(uint32_t itemId, float quantity, int depth)
{
    return CanAffordInSpending(itemId, quantity) ? OWNED : EvaluateCraft(itemId, quantity, depth);
}

CraftableItemStateEnum InventoryService::EvaluateCraft(uint32_t itemId, float quantity, int depth)
{
    if (!_gears->itemRecipesById.Contains(itemId)) {
        return CanAffordInSpending(itemId, quantity) ? CAN_CRAFT : FIND;
    }

    // What is held of the item itself counts towards it, and is reserved like any part.
    float& spent = _itemIdToSpentQuantity.GetOrAdd(itemId);
    const int wanted = static_cast<int>(quantity);
    // Wanting 5 with 3 in stock and 1 already spent, held is 2, and the recipe has to supply the
    // other 3.
    const int held = std::min(wanted, _player->GetItemQuantity(itemId) - static_cast<int>(spent));
    spent += static_cast<float>(held);
    return CanCoverRecipe(itemId, wanted - held, depth) ? CAN_CRAFT : FIND;
}

// Stops at the first part that cannot be had. Reservations made up to then stay in the ledger,
// which is why each outside query begins with a reset.
bool InventoryService::CanCoverRecipe(uint32_t itemId, int count, int depth)
{
    const ItemRecipeConfig& recipe = _gears->itemRecipesById.At(itemId);
    for (int index = 0; index < Count(recipe.recipeParts); ++index) {
        const float needed = static_cast<float>(At(recipe.recipeQuantities, index)) * static_cast<float>(count);
        // The depth is tested before the recursion, so a recipe that keeps leading back to itself
        // ends as not coverable.
        if (depth >= MAX_RECIPE_DEPTH || EvaluateItem(recipe.recipeParts[index], needed, depth + 1) == FIND) {
            return false;
        }
    }
    return true;
}

// Makes one unit, depth first. It checks nothing itself and relies on LaunchCraftItem having found
// the recipe tree covered.
void InventoryService::CraftItem(uint32_t itemId)
{
    const ItemRecipeConfig& recipe = _gears->itemRecipesById.At(itemId);
    for (int index = 0; index < Count(recipe.recipeParts); ++index) {
        const uint32_t partId = recipe.recipeParts[index];
        // One unit is made per turn: with 3 needed and 1 held, the part is crafted twice before
        // the 3 are removed.
        while (!_player->CanAfford(partId, recipe.recipeQuantities[index])) {
            CraftItem(partId);
        }
        _player->RemoveItems(partId, recipe.recipeQuantities[index]);
    }
    _player->AddItems(itemId, 1);
}

void InventoryService::ItemQuantitiesChangedHandler(uint32_t itemId, float amount)
{
    // Losses end here; the rest reacts to gains only. The first branch that matches is the only
    // one to run, and a portrait is announced only when the gain leaves exactly one in stock.
    if (amount < 1) {
        return;
    }
    const Ref<ItemConfig> item = ItemHelper::GetItem(itemId, *_items, *_gears);
    if (!item) {
        LiveLogger::LogWarning(fmt::format("Missing item {}", itemId));
    } else if (item->type == ItemType::SOLDIER_TOKEN) {
        OnTokensGained(CastOrThrow<TokenItemConfig>(*item).soldierId, itemId, static_cast<int>(amount));
    } else if (_items->portraitItemsById.Contains(itemId) && _player->GetItemQuantity(itemId) == 1) {
        _player->playerPortraitAvailable.Execute(itemId);
    } else if (itemId == ItemIdHelper::CASH || Contains(ItemIdHelper::TRAINING_MATERIAL_IDS, itemId)) {
        GetModel<SoldierTrainingModel>()->TrainingSolutionsOutdated();
    }
}

void InventoryService::OnTokensGained(uint32_t soldierId, uint32_t tokenId, int amount)
{
    if (_player->soldierIdToSoldierProgression.At(soldierId)->unlocked) {
        return;
    }
    const TierConfig& tier = _soldiers->tiersById.At(_soldiers->soldiersById.At(soldierId)->tierId);
    const int threshold = At(tier.tokens, tier.startRank);
    const int stock = _player->GetItemQuantity(tokenId);
    // The stock already includes the gain, so this finds the crossing. With a threshold of 10, a
    // gain of 5 that leads to 12 signals, since 7 was too few; a further gain of 3 does not, since
    // 12 was already enough.
    if (stock - amount < threshold && stock >= threshold) {
        _player->soldierAvailable.Execute(soldierId);
    }
}

} // namespace Halberd
