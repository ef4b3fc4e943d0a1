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
}

void TacticalDeployGridWidget::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    for (const Handle<TacticalSlotWidget>& slot : _slots) {
        slot->onSlotPointerDown.Add({this, &Self::OnSlotPressed});
        slot->onSlotPointerUp.Add({this, &Self::OnSlotReleased});
        slot->onSlotPointerEnter.Add({this, &Self::OnSlotEntered});
        slot->onItemDropToSlot.Add({this, &Self::OnItemDropped});
    }
}

void TacticalDeployGridWidget::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    for (const Handle<TacticalSlotWidget>& slot : _slots) {
        if (slot) {
            slot->onSlotPointerDown.RemoveAll(this);
            slot->onSlotPointerUp.RemoveAll(this);
            slot->onSlotPointerEnter.RemoveAll(this);
            slot->onItemDropToSlot.RemoveAll(this);
        }
    }
}

void TacticalDeployGridWidget::Populate(const TeamDeploymentStateContext::GridBonuses& gridBonuses,
                                        const SelectedGrid& selectedGridPositions,
                                        const std::vector<float>& gridThreats, bool isPvp, const Statuses* statuses)
{
    _gridThreatsData = gridThreats;
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();
    const int slotCount = std::min(Count(_slots), static_cast<int>(selectedGridPositions.size()));
    for (int index = 0; index < slotCount; ++index) {
        TacticalSlotWidget& slot = *_slots[index];
        slot.SetSlotData(index, index < Count(gridBonuses) ? gridBonuses[index] : std::nullopt);
        const std::optional<SelectedGridPointData>& placement = selectedGridPositions[index];
        if (!placement || !placement->soldierProgression || !placement->soldierConfig) {
            slot.ClearSoldierSlot();
            continue;
        }
        const SoldierProgression& progression = *placement->soldierProgression;
        const SoldierConfig& config = *placement->soldierConfig;
        IAssets& assets = Assets();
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
    CalculateRowThreats();
}

void TacticalDeployGridWidget::CalculateRowThreats()
{
    std::array<float, LINE_COUNT> sums{};
    float total = 0;
    for (const Handle<TacticalSlotWidget>& slot : _slots) {
        if (!slot->IsTileUsed()) {
            continue;
        }
        const int line = slot->GridSlotIndex() / LINE_COUNT;
        const float weight = line < Count(_gridThreatsData) ? _gridThreatsData[line] : 0;
        sums[line] += weight;
        total += weight;
    }
    for (int line = 0; line < LINE_COUNT && line < Count(_rowThreatValues); ++line) {
        const int percent = total > 0 ? Math::TruncateToInt(sums[line] / total * 100) : 0;
        _rowThreatValues[line]->SetText(std::to_string(percent) + "%");
    }
}

void TacticalDeployGridWidget::OnSlotPressed(TacticalSlotWidget& slot)
{
    onSlotPointerDown.Raise(slot);
    for (const Handle<TacticalSlotWidget>& each : _slots) {
        each->ShowCellDragHighlight();
    }
}

void TacticalDeployGridWidget::OnSlotReleased(TacticalSlotWidget& slot)
{
    onSlotPointerUp.Raise(slot);
    for (const Handle<TacticalSlotWidget>& each : _slots) {
        each->HideCellDragHighlight();
        each->ShowPlacementHighlight(false);
    }
}

void TacticalDeployGridWidget::OnSlotEntered(TacticalSlotWidget& fromSlot, TacticalSlotWidget& slot)
{
    onSlotPointerEnter.Raise(fromSlot, slot);
}

void TacticalDeployGridWidget::OnItemDropped(TacticalSlotWidget& fromSlot, TacticalSlotWidget& toSlot)
{
    onItemDropToSlot.Raise(fromSlot, toSlot);
    CalculateRowThreats();
    const int line = Math::CeilToInt((toSlot.GridSlotIndex() + 1) / 3.0);
    if (line >= 1 && line <= LINE_COUNT) {
        Dispatch(SendSingleEventCommand{.eventName = THREAT_UPDATE_EVENTS[line - 1]});
    }
}

} // namespace Halberd
