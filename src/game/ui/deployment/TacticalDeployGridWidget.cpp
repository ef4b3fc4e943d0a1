/*
 * Fills a deployment grid with soldiers, shares out the threat among its three lines and picks the
 * slot that an attacker on the facing grid aims at. Populate writes slot indices, soldiers and
 * threat weights; the threat shares and the targeting read them back, so it has to run first.
 * Targeting involves two grids: the one it is called on offers the targets, while the attackers
 * and the arrows belong to the grid passed in. Pointer and drop events of the slots go out through
 * the grid's own signals.
 */
#include "game/ui/deployment/TacticalDeployGridWidget.h"

#include "base/containers/Lists.h"
#include "base/math/Scalar.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameParts.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/deployment/TacticalSlotWidget.h"
#include "game/ui/deployment/TacticalThreatArrowWidget.h"

#include <algorithm>

namespace Halberd {

namespace {

constexpr int LINE_COUNT = 3;
constexpr int ELITE_STATUS = 2;
constexpr int BOSS_STATUS = 4;
/// The portrait is a sheet; its second picture is the tile's.
constexpr int PORTRAIT_SUBASSET_INDEX = 1;

/// Named by the line of the slot, from the back.
constexpr const char* THREAT_UPDATE_EVENTS[LINE_COUNT] = {"EvBackThreatUpdate", "EvMidThreatUpdate",
                                                          "EvFrontThreatUpdate"};

} // namespace

void TacticalDeployGridWidget::Describe(TypeBuilder<TacticalDeployGridWidget>& type)
{
    type.Field("slots", &Self::_slots).Required();
    type.Field("rowThreatValues", &Self::_rowThreatValues).Required();
    // Not required, unlike the two fields above: RowTargetChangedHandler skips a row that has no
    // arrow.
    type.Field("arrowWidgets", &Self::_arrowWidgets);
}

void TacticalDeployGridWidget::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    for (const Handle<TacticalSlotWidget>& slot : _slots) {
        slot->onSlotPointerDown.Bind({this, &Self::OnSlotPressed});
        slot->onSlotPointerUp.Bind({this, &Self::OnSlotReleased});
        slot->onSlotPointerEnter.Bind({this, &Self::OnSlotEntered});
        slot->onItemDropToSlot.Bind({this, &Self::OnItemDropped});
    }
}

void TacticalDeployGridWidget::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    for (const Handle<TacticalSlotWidget>& slot : _slots) {
        // A slot may already be gone when the grid is torn down, so the handle is tested before
        // its listeners are removed.
        if (slot) {
            slot->onSlotPointerDown.UnbindAll(this);
            slot->onSlotPointerUp.UnbindAll(this);
            slot->onSlotPointerEnter.UnbindAll(this);
            slot->onItemDropToSlot.UnbindAll(this);
        }
    }
}

void TacticalDeployGridWidget::Populate(const TeamDeploymentStateContext::GridBonuses& gridBonuses,
                                        const SelectedGrid& selectedGridPositions,
                                        const std::vector<float>& gridThreats, bool isPvp, const Statuses* statuses)
{
    // Kept in a member because CalculateRowThreats runs again after a drop, when no threat list is
    // passed in.
    _gridThreatsData = gridThreats;
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();
    const int slotCount = std::min(Count(_slots), static_cast<int>(selectedGridPositions.size()));
    for (int index = 0; index < slotCount; ++index) {
        TacticalSlotWidget& slot = *_slots[index];
        // Done before the check for a soldier, so that an empty slot has its index and bonus too.
        // If the bonus list is shorter than the grid, the remaining slots get no bonus.
        slot.SetSlotData(index, index < Count(gridBonuses) ? gridBonuses[index] : std::nullopt);
        const std::optional<SelectedGridPointData>& placement = selectedGridPositions[index];
        // A placement that lacks its progression or its config is shown as an empty slot, since
        // the data below is read from both.
        if (!placement || !placement->soldierProgression || !placement->soldierConfig) {
            slot.ClearSoldierSlot();
            continue;
        }
        const SoldierProgression& progression = *placement->soldierProgression;
        const SoldierConfig& config = *placement->soldierConfig;
        IAssets& assets = Assets();
        // Without a status map, or for a soldier missing from it, this is null and neither mark is
        // set. The value is compared whole, not bit by bit: a status of 6 would be neither elite
        // nor boss.
        const int* status = statuses ? statuses->Find(progression.soldierId) : nullptr;
        slot.SetSoldierSlot({
            .soldierId = progression.soldierId,
            .portrait = assets.LoadSubassetByIndex<Sprite>(config.portrait, PORTRAIT_SUBASSET_INDEX,
                                                           AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH),
            .rank = progression.rank,
            .level = progression.soldierLevel,
            .isPvp = isPvp,
            .isElite = status && *status == ELITE_STATUS,
            .isBoss = status && *status == BOSS_STATUS,
            .roleIcon = assets.Load<Sprite>(_soldiersConfigModel->GetSoldierSubRole(progression.soldierId).icon,
                                            AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH),
        });
    }
    // Comes after the loop because it counts the slots that the loop has just filled or cleared.
    CalculateRowThreats();
}

// Each used slot adds the weight of its line, and each line then shows its part of the total. With
// weights 1, 2 and 3 and one soldier on each line the total is 6, and the texts read 16%, 33% and
// 50%; because of the truncation they need not add up to 100.
void TacticalDeployGridWidget::CalculateRowThreats()
{
    std::array<float, LINE_COUNT> sums{};
    float total = 0;
    for (const Handle<TacticalSlotWidget>& slot : _slots) {
        if (!slot->IsTileUsed()) {
            continue;
        }
        // The index must lie between 0 and 8, as `sums` has one entry for each of the three lines.
        const int line = slot->GridSlotIndex() / LINE_COUNT;
        const float weight = line < Count(_gridThreatsData) ? _gridThreatsData[line] : 0;
        sums[line] += weight;
        total += weight;
    }
    for (int line = 0; line < LINE_COUNT && line < Count(_rowThreatValues); ++line) {
        // An empty grid, or one whose weights are all zero, shows 0% instead of dividing by zero.
        const int percent = total > 0 ? Math::TruncateToInt(sums[line] / total * 100) : 0;
        _rowThreatValues[line]->SetText(std::to_string(percent) + "%");
    }
}

TacticalDeployGridWidget::GridPosition TacticalDeployGridWidget::GetGridPosition(int index)
{
    return {static_cast<uint32_t>(index % LINE_COUNT), static_cast<uint32_t>(index / LINE_COUNT)};
}

/// In the same row the front line comes first; across rows the nearest row, and of two as near the lower one.
bool TacticalDeployGridWidget::GridPositionComparer(GridPosition ennemyPosition, GridPosition a, GridPosition b)
{
    // Of the attacker's position only the row counts. For an attacker at index 4, in row 1, a full
    // grid is ordered 7, 4, 1, then row 0 with 6, 3, 0, then row 2 with 8, 5, 2.
    const auto [rowA, lineA] = a;
    const auto [rowB, lineB] = b;
    if (rowA == rowB) {
        return lineA > lineB;
    }
    // Rows are unsigned, so the smaller is taken from the larger; 0 - 1 would wrap round to a huge
    // distance.
    const auto distance = [&](uint32_t row) {
        return row > ennemyPosition.first ? row - ennemyPosition.first : ennemyPosition.first - row;
    };
    if (distance(rowA) != distance(rowB)) {
        return distance(rowA) < distance(rowB);
    }
    return rowA < rowB;
}

/// A slot that will receive a soldier by the swap counts as occupied.
bool TacticalDeployGridWidget::IsTargetable(const TacticalSlotWidget& slot, SwapingSlots swapingSlots)
{
    if (slot.IsTargetableSlot()) {
        return true;
    }
    // In a swap the soldier of `to` comes back to `from`. If `to` is empty the drag is a plain
    // move, and nothing comes back.
    return swapingSlots.to && swapingSlots.from == &slot && swapingSlots.to->IsTileUsed();
}

std::vector<TacticalSlotWidget*>
TacticalDeployGridWidget::GetOrderdedTargetableSlotsForEnemy(int enemyIndex, SwapingSlots swapingSlots) const
{
    const GridPosition ennemyPosition = GetGridPosition(enemyIndex);
    std::vector<std::pair<GridPosition, TacticalSlotWidget*>> targetable;
    for (int index = 0; index < Count(_slots); ++index) {
        if (IsTargetable(*_slots[index], swapingSlots)) {
            targetable.emplace_back(GetGridPosition(index), _slots[index].Get());
        }
    }
    // Different indices give different pairs of row and line, so no two entries tie and the result
    // does not depend on the sort being stable.
    std::ranges::sort(targetable, [&](const auto& a, const auto& b) {
        return GridPositionComparer(ennemyPosition, a.first, b.first);
    });
    std::vector<TacticalSlotWidget*> ordered;
    for (const auto& [position, slot] : targetable) {
        ordered.push_back(slot);
    }
    return ordered;
}

void TacticalDeployGridWidget::RefreshTargeting(TacticalDeployGridWidget& enemyGrid, SwapingSlots swapingSlots,
                                                bool drawLines)
{
    // Hiding the arrows first keeps a row whose attackers have left, or have no target now, from
    // showing an old one.
    enemyGrid.ResetTargetingArrows();
    const std::vector<Handle<TacticalSlotWidget>> attackers = enemyGrid.GetSlotViews();
    for (int index = 0; index < Count(attackers); ++index) {
        TacticalSlotWidget& attacker = *attackers[index];
        // A soldier who moves to an empty slot no longer stands here, and an empty slot aims at nothing.
        const bool isMovingAway = swapingSlots.to && !swapingSlots.to->IsTileUsed() && swapingSlots.from == &attacker;
        if (isMovingAway || (!attacker.IsTileUsed() && !attacker.IsHighlighted())) {
            continue;
        }
        // The order depends on the attacker's row alone, so attackers in the same row get the same
        // first target and agree on where the row's arrow points.
        const std::vector<TacticalSlotWidget*> targets = GetOrderdedTargetableSlotsForEnemy(index, swapingSlots);
        TacticalSlotWidget* target = targets.empty() ? nullptr : targets.front();
        // Null is passed on too when this grid offers no target, and the arrow is then left
        // hidden.
        attacker.TargetSlot(target, drawLines);
        if (target) {
            enemyGrid.RowTargetChangedHandler(index % LINE_COUNT, target->GridSlotIndex() % LINE_COUNT);
        }
    }
}

void TacticalDeployGridWidget::ClearThreatLines()
{
    for (const Handle<TacticalSlotWidget>& slot : _slots) {
        slot->DestroyLines();
    }
}

void TacticalDeployGridWidget::ResetTargetingArrows()
{
    for (const Handle<TacticalThreatArrowWidget>& arrow : _arrowWidgets) {
        arrow->SetVisible(false);
    }
}

void TacticalDeployGridWidget::RowTargetChangedHandler(int rowNumber, int targetRowNumber)
{
    if (rowNumber >= Count(_arrowWidgets)) {
        return;
    }
    TacticalThreatArrowWidget& arrow = *_arrowWidgets[rowNumber];
    arrow.SetVisible(true);
    arrow.SetTargetRow(targetRowNumber);
}

void TacticalDeployGridWidget::OnSlotPressed(TacticalSlotWidget& slot)
{
    onSlotPointerDown.Execute(slot);
    for (const Handle<TacticalSlotWidget>& each : _slots) {
        each->ShowCellDragHighlight();
    }
}

void TacticalDeployGridWidget::OnSlotReleased(TacticalSlotWidget& slot)
{
    onSlotPointerUp.Execute(slot);
    // OnSlotPressed lit all the slots, not just the pressed one, so all of them are cleared.
    for (const Handle<TacticalSlotWidget>& each : _slots) {
        each->HideCellDragHighlight();
        each->ShowPlacementHighlight(false);
    }
}

void TacticalDeployGridWidget::OnSlotEntered(TacticalSlotWidget& fromSlot, TacticalSlotWidget& slot)
{
    onSlotPointerEnter.Execute(fromSlot, slot);
}

void TacticalDeployGridWidget::OnItemDropped(TacticalSlotWidget& fromSlot, TacticalSlotWidget& toSlot)
{
    // Listeners handle the drop first, so the shares are computed from the slots as they leave
    // them.
    onItemDropToSlot.Execute(fromSlot, toSlot);
    CalculateRowThreats();
    // Lines count from 1 here: index 5 gives ceil(6 / 3.0) = 2 and index 6 gives ceil(7 / 3.0) =
    // 3. The event is sent for the line dropped on, not for the one the soldier left.
    const int line = Math::CeilToInt((toSlot.GridSlotIndex() + 1) / 3.0);
    if (line >= 1 && line <= LINE_COUNT) {
        Dispatch(SendSingleEventCommand{.eventName = THREAT_UPDATE_EVENTS[line - 1]});
    }
}

} // namespace Halberd
