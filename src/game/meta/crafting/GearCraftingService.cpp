/*
 * Turns the gear crafting commands into navigation or network requests. Selecting a slot and
 * moving along the ingredient trail change GearCraftingModel at once. Crafting and assigning
 * merely send a request, and that request changes the player's items when it is accepted. The
 * handlers are bound in the constructor, while the player's model is fetched when tesselReady
 * fires, and a slot can be selected only after that.
 */
#include "game/meta/crafting/GearCraftingService.h"

#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearCraftingModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/meta/crafting/GearCraftingRequests.h"
#include "game/net/router/Network.h"

#include <fmt/format.h>

namespace Halberd {

GearCraftingService::GearCraftingService()
    : _gearCraftingModel(GetModel<GearCraftingModel>()),
      _itemsModel(GetModel<ItemsConfigModel>()),
      _gearsModel(GetModel<GearsConfigModel>()),
      _soldiersModel(GetModel<SoldiersConfigModel>())
{
    // No command type is named in these calls. It comes from the parameter of the handler, so
    // changing a handler's parameter changes the command it answers.
    BindCommand(&GearCraftingService::OnGearSlotSelected);
    BindCommand(&GearCraftingService::OnCraftGearPiece);
    BindCommand(&GearCraftingService::OnAssignGearPiece);
    BindCommand(&GearCraftingService::OnCraftGearItem);
    BindCommand(&GearCraftingService::OnIncreaseHistory);
    BindCommand(&GearCraftingService::OnDecreaseHistory);
    BindCommand(&GearCraftingService::OnResetHistory);
    // The player's model is not fetched with the config models above but on this signal, which
    // fills the handle that OnGearSlotSelected dereferences.
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &GearCraftingService::OnTesselReady});
}

void GearCraftingService::OnTesselReady()
{
    _playerModel = GetTesselModel<PlayerProgressionModel>(this);
}

void GearCraftingService::OnGearSlotSelected(const SelectGearSlotCommand& command)
{
    const SoldierConfig& soldier = *_soldiersModel->soldiersById.At(command.SoldierId);
    const SoldierProgression& progression = *_playerModel->soldierIdToSoldierProgression.At(command.SoldierId);
    // Cleared before the lookups, so a selection that fails below still drops the trail opened
    // under the previous piece.
    _gearCraftingModel->ResetHistory();

    // The row depends on the soldier's present gear level, so the same SlotId can name another
    // piece once that level changes.
    const std::vector<GearSlotConfig>* slots =
        soldier.soldierGearLevelToSoldierGearSlotConfig.Find(progression.gearLevel);
    // Covers a gear level without a row as well as a place outside it: a row of six slots accepts
    // 0 to 5.
    if (!slots || !HasIndex(*slots, command.SlotId)) {
        LiveLogger::LogError(fmt::format("Did not found the soldier {0} gear slots for the gear level {1}",
                                         command.SoldierId, progression.gearLevel));
        return;
    }
    const GearSlotConfig& slot = (*slots)[command.SlotId];
    // A slot's piece is searched for among the gear items alone, unlike an ingredient of the
    // trail, which is searched for in the item catalogue too.
    const Ref<ItemConfig> piece = _gearsModel->gearItemsById.GetOr(slot.gearItemId, nullptr);
    if (!piece) {
        LiveLogger::LogError(
            fmt::format("Did not found the soldier {0} gear slot item {1}", command.SoldierId, slot.gearItemId));
        return;
    }
    _gearCraftingModel->UpdateCurrentSlot(slot, piece);
}

void GearCraftingService::OnCraftGearPiece(const CraftGearPieceCommand& command)
{
    // Both arguments are unsigned integers, so swapping the slot and the soldier would still
    // compile. The request finds the piece itself from these two values.
    Network::Instance().Send(New<CraftGearPieceRequest>(command.SlotId, command.SoldierId));
}

void GearCraftingService::OnAssignGearPiece(const AssignGearPieceCommand& command)
{
    Network::Instance().Send(New<AssignGearPieceRequest>(command.SlotId, command.SoldierId));
}

void GearCraftingService::OnCraftGearItem(const CraftGearItemCommand& command)
{
    Network::Instance().Send(New<CraftGearIngredientRequest>(command.ItemId));
}

void GearCraftingService::OnIncreaseHistory(const IncreaseGearCraftingHistoryCommand& command)
{
    // Both catalogues are passed because an ingredient may be a plain item or a piece of gear. An
    // id found in neither leaves the trail as it was.
    Ref<ItemConfig> item = ItemHelper::GetItem(command.ItemId, *_itemsModel, *_gearsModel);
    if (!item) {
        LiveLogger::LogWarning(fmt::format("Missing item {0}", command.ItemId));
        return;
    }
    _gearCraftingModel->AddToHistory(std::move(item));
}

void GearCraftingService::OnDecreaseHistory(const DecreaseGearCraftingHistoryCommand& command)
{
    // Just the id is passed on, so going back needs no catalogue lookup and has no warning of its
    // own.
    _gearCraftingModel->RemoveFromHistory(command.ItemId);
}

void GearCraftingService::OnResetHistory(const ResetGearCraftingHictoryCommand&)
{
    _gearCraftingModel->ResetHistory();
}

} // namespace Halberd
