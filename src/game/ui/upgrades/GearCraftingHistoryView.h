#pragma once

#include "base/tasks/Task.h"
#include "game/data/items/CraftableItemStateEnum.h"
#include "game/net/bridge/VantorComplientView.h"

#include <vector>

namespace Halberd {

class CraftItemTileWidget;
class GearCraftingModel;
class GearSlotHistoryWidget;
class GearsConfigModel;
class HB_StandardButton;
class InventoryService;
class PlayerProgressionModel;
class PlayerSessionModel;
class SoldiersConfigModel;
class UILineRenderer;

/// Beside the crafting popup: the selected soldier's gear slots of its current grade, the current one marked, and right
/// after it the trail of ingredients that the player drilled into, each step linked to the one before. A tap on a slot
/// selects it; a tap on a step, or on a back button, goes back up to that depth.
class GearCraftingHistoryView final : public VantorComplientView
{
    DECLARE_TYPE(GearCraftingHistoryView, VantorComplientView);

public:
    static void Describe(TypeBuilder<GearCraftingHistoryView>& type);

    void OnSlotClicked(int slot);
    void OnGearHistoryClicked(int depth);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    Task<> BindAfterFirstFrame();
    void BindUI();
    void ReplaceHistory();
    void RefreshSlots();
    void RefreshHistory();
    void OnCurrentGearChanged();

    std::string GetSlotStateTitle(CraftableItemStateEnum state, int levelRequired) const;
    std::string GetLockedSlotTitle(int levelRequired) const;
    bool IsSlotClosed(CraftableItemStateEnum slotState) const;
    CraftableItemStateEnum CurrentSlotState() const;
    uint32_t SelectedSoldierId() const;

    // The layout.
    std::vector<Handle<GearSlotHistoryWidget>> _gearSlotHistoryWidgets;
    std::vector<Handle<CraftItemTileWidget>> _gearHistoryWidgets;
    std::vector<Handle<UILineRenderer>> _lineRenderers;
    Handle<HB_StandardButton> _BackButtonChild1;
    Handle<HB_StandardButton> _BackButtonChild2;
    Handle<HB_StandardButton> _BackButtonChild3;

    bool _isBound = false;

    Handle<InventoryService> _inventoryService;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<GearsConfigModel> _gearsConfigModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
    Handle<GearCraftingModel> _gearCraftingModel;
};

} // namespace Halberd
