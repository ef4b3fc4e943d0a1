#pragma once

#include "framework/game/Service.h"
#include "game/meta/crafting/GearCraftingCommands.h"

namespace Halberd {

class GearCraftingModel;
class GearsConfigModel;
class ItemsConfigModel;
class PlayerProgressionModel;
class SoldiersConfigModel;

/// Sends the gear crafting screens' requests to the server, and keeps their navigation: the slot being looked at and
/// the trail of ingredients opened below its piece. The stock and the slots change only with the server's answer.
class GearCraftingService final : public Service
{
    DECLARE_TYPE(GearCraftingService, Service);

public:
    GearCraftingService();

private:
    void OnTesselReady();

    void OnGearSlotSelected(const SelectGearSlotCommand& command);
    void OnCraftGearPiece(const CraftGearPieceCommand& command);
    void OnAssignGearPiece(const AssignGearPieceCommand& command);
    void OnCraftGearItem(const CraftGearItemCommand& command);
    void OnIncreaseHistory(const IncreaseGearCraftingHistoryCommand& command);
    void OnDecreaseHistory(const DecreaseGearCraftingHistoryCommand& command);
    void OnResetHistory(const ResetGearCraftingHictoryCommand& command);

    Handle<GearCraftingModel> _gearCraftingModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<GearsConfigModel> _gearsModel;
    Handle<SoldiersConfigModel> _soldiersModel;
    Handle<PlayerProgressionModel> _playerModel;
};

} // namespace Halberd
