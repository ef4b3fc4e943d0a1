/*
 * Builds the activities that craft or equip gear and applies their effect to the player's data
 * once they are accepted. For a soldier's piece, the base class fixes the sequence: the derived
 * request changes the items and the slot, then the stats are updated, the soldiers sorted again
 * and the listeners told. An ingredient belongs to no soldier, so its request just launches the
 * craft.
 */
#include "game/meta/crafting/GearCraftingRequests.h"

#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/network/RouteHelper.h"
#include "game/meta/inventory/InventoryService.h"

#include <fmt/format.h>

namespace Halberd {

BaseSoldierProgressionRequest::BaseSoldierProgressionRequest(std::string name, uint32_t soldier)
    : TesselCommonPushActivityRequest(std::move(name)), soldierId(soldier)
{
}

Ref<SoldierProgression> BaseSoldierProgressionRequest::FindSoldierProgression() const
{
    return _playerProgressionModel->soldierIdToSoldierProgression.GetOr(soldierId, nullptr);
}

void BaseSoldierProgressionRequest::OnAccepted()
{
    // Has to come first, because the stats and the sorting below are worked out from the gear that
    // this step changes.
    UpdateProgression();

    PlayerProgressionModel& player = *_playerProgressionModel;
    const SoldiersConfigModel& soldiers = *GameAccessor::GetModel<SoldiersConfigModel>();
    if (const Ref<SoldierProgression> progression = FindSoldierProgression()) {
        progression->UpdateStat(player.soldierIdToCalculatedStat.At(soldierId), *soldiers.soldiersById.At(soldierId),
                                {}, true);
    }
    const ItemsConfigModel& items = *GameAccessor::GetModel<ItemsConfigModel>();
    GetTesselModel<PlayerSessionModel>(this)->SortSoldierProgression(soldiers, items, player);
    NotifySoldierChanges();
}

// The item is looked up while the members are being initialised. FindGearItemId reads soldierId
// and slotId, so slotId must stay declared before itemId in the class.
CraftGearPieceRequest::CraftGearPieceRequest(uint32_t slot, uint32_t soldier)
    : BaseSoldierProgressionRequest(RouteHelper::PIECE_CRAFT, soldier), slotId(slot), itemId(FindGearItemId())
{
    // Slots count from 0 in the game and from 1 in the request, so slot 0 is sent as 1 and slot 5
    // as 6.
    params = {{RouteHelper::SLOT, slotId + 1},
              {RouteHelper::SOLDIER_REFERENCE, soldierId},
              {RouteHelper::PIECE_REFERENCE, itemId}};
}

void CraftGearPieceRequest::UpdateProgression()
{
    // The craft goes before Equip, which takes one piece of the same item out of the player's
    // stock.
    GetTesselService<InventoryService>()->LaunchCraftItem(itemId, 1);
    Equip();
}

void CraftGearPieceRequest::NotifySoldierChanges()
{
    _playerProgressionModel->soldierGearEquipped.Execute(soldierId);
}

void CraftGearPieceRequest::Equip()
{
    _playerProgressionModel->RemoveItems(itemId, 1);
    // Each slot has one bit, and the OR keeps the slots already filled: with slotEquipped at 1,
    // slot 2 adds 4 and gives 5. The remainder keeps the shift below the width of the 32-bit
    // operand.
    FindSoldierProgression()->slotEquipped |= static_cast<int>(1u << (slotId % 32));
}

uint32_t CraftGearPieceRequest::FindGearItemId() const
{
    const Ref<SoldierConfig> config =
        GameAccessor::GetModel<SoldiersConfigModel>()->soldiersById.GetOr(soldierId, nullptr);
    const Ref<SoldierProgression> progression = FindSoldierProgression();
    // Null stands for an unknown soldier, a soldier without progression and a gear level without
    // slots alike, so the check below handles all three.
    const auto* slots =
        config && progression ? config->soldierGearLevelToSoldierGearSlotConfig.Find(progression->gearLevel) : nullptr;
    if (!slots || !HasIndex(*slots, slotId)) {
        LiveLogger::LogError(fmt::format("Enable to find the gear slot {0} of the soldier {1}", slotId, soldierId));
        return 0;
    }
    return (*slots)[slotId].gearItemId;
}

AssignGearPieceRequest::AssignGearPieceRequest(uint32_t slot, uint32_t soldier) : CraftGearPieceRequest(slot, soldier)
{
    // The base constructor has already set the craft's name and the parameters. The name alone is
    // replaced, and the overridden UpdateProgression equips without crafting.
    activityName = RouteHelper::PIECE_ASSIGN;
}

CraftGearIngredientRequest::CraftGearIngredientRequest(uint32_t item)
    : TesselCommonPushActivityRequest(RouteHelper::INGREDIENT_CRAFT, {{RouteHelper::INGREDIENT_REFERENCE, item}}),
      itemId(item)
{
}

void CraftGearIngredientRequest::OnAccepted()
{
    GetTesselService<InventoryService>()->LaunchCraftItem(itemId, 1);
}

} // namespace Halberd
