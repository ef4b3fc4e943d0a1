#pragma once

#include "base/signals/Signal.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Text;
}

namespace Halberd {

class SoldiersConfigModel;
class TacticalSlotWidget;
class TacticalThreatArrowWidget;

/// One side's three-by-three deployment grid, with the share of the enemy's threat that each of its lines draws. The
/// screen listens to the player's grid, where soldiers are dragged from slot to slot.
class TacticalDeployGridWidget final : public VantorComplientView
{
    DECLARE_TYPE(TacticalDeployGridWidget, VantorComplientView);

public:
    static void Describe(TypeBuilder<TacticalDeployGridWidget>& type);

    /// By soldier id; none for the player's grid and in PvP.
    using Statuses = OrderedMap<uint32_t, int>;

    void Populate(const TeamDeploymentStateContext::GridBonuses& gridBonuses, const SelectedGrid& selectedGridPositions,
                  const std::vector<float>& gridThreats, bool isPvp, const Statuses* statuses);

    void CalculateRowThreats();

    /// The slot a drag started from and the one under the pointer; either may be absent.
    struct SwapingSlots
    {
        TacticalSlotWidget* from = nullptr;
        TacticalSlotWidget* to = nullptr;
    };

    /// Row and line; the line runs from 0 at the back to 2 at the front.
    using GridPosition = std::pair<uint32_t, uint32_t>;
    static GridPosition GetGridPosition(int index);
    static bool GridPositionComparer(GridPosition ennemyPosition, GridPosition a, GridPosition b);
    static bool IsTargetable(const TacticalSlotWidget& slot, SwapingSlots swapingSlots);

    /// This grid's slots are the targets, those of `enemyGrid` the attackers.
    /// With `drawLines`, each aiming soldier of the enemy grid draws a line to its target.
    void RefreshTargeting(TacticalDeployGridWidget& enemyGrid, SwapingSlots swapingSlots, bool drawLines = false);
    void ClearThreatLines();
    /// In the order in which the attacker at `enemyIndex` picks them.
    std::vector<TacticalSlotWidget*> GetOrderdedTargetableSlotsForEnemy(int enemyIndex,
                                                                        SwapingSlots swapingSlots) const;
    void ResetTargetingArrows();
    void RowTargetChangedHandler(int rowNumber, int targetRowNumber);

    const std::vector<Handle<TacticalSlotWidget>>& GetSlotViews() const { return _slots; }

    Signal<TacticalSlotWidget&> onSlotPointerDown;
    Signal<TacticalSlotWidget&> onSlotPointerUp;
    /// With the slot that the drag started from, and the slot concerned.
    Signal<TacticalSlotWidget&, TacticalSlotWidget&> onItemDropToSlot;
    Signal<TacticalSlotWidget&, TacticalSlotWidget&> onSlotPointerEnter;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnSlotPressed(TacticalSlotWidget& slot);
    void OnSlotReleased(TacticalSlotWidget& slot);
    void OnSlotEntered(TacticalSlotWidget& fromSlot, TacticalSlotWidget& slot);
    void OnItemDropped(TacticalSlotWidget& fromSlot, TacticalSlotWidget& toSlot);

    /// In slot order.
    std::vector<Handle<TacticalSlotWidget>> _slots;
    /// By line: back, mid, front.
    std::vector<Handle<Text>> _rowThreatValues;
    /// By row.
    std::vector<Handle<TacticalThreatArrowWidget>> _arrowWidgets;

    /// The threat weight of a soldier on each line.
    std::vector<float> _gridThreatsData;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
};

} // namespace Halberd
