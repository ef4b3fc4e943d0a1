/*
 * Follows the player progression model to keep the latest calculated statistics of a soldier, and
 * manages the widgets for statistic changes in two queues, available and used. Each upgrade event
 * starts a routine that takes the snapshot one frame later, while a change of selection takes it
 * at once and empties the used queue.
 */
#include "game/ui/upgrades/SoldierUpgradeMotionStatView.h"

#include "base/tasks/Waits.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/core/GameAccessor.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/ui/collection/SoldierUpgradeMotionStatWidget.h"

#include <fmt/format.h>

namespace Halberd {

void SoldierUpgradeMotionStatView::Describe(TypeBuilder<SoldierUpgradeMotionStatView>& type)
{
    type.Field("motionStatTemplate", &Self::_motionStatTemplate);
    type.Field("delayBetweenTexts", &Self::_delayBetweenTexts);
    type.Field("startingDelay", &Self::_startingDelay);
}

void SoldierUpgradeMotionStatView::Initialize()
{
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _soldiersConfigModel = GameAccessor::GetModel<SoldiersConfigModel>();
    _oldSoldierStats = Stat{};
    PlayerProgressionModel& player = *_playerProgressionModel;
    player.soldierRankUpgraded.Bind({this, &Self::DelayedShowStatsUpgraded});
    player.soldierGearLevelUpgraded.Bind({this, &Self::ShowStatsUpgraded});
    player.soldierTrained.Bind({this, &Self::ShowStatsUpgraded});
    player.selectedSoldierChanged.Bind({this, &Self::SelectedSoldierChangedHandler});
}

void SoldierUpgradeMotionStatView::OnDestroy()
{
    if (_playerProgressionModel) {
        PlayerProgressionModel& player = *_playerProgressionModel;
        player.soldierRankUpgraded.UnbindAll(this);
        player.soldierGearLevelUpgraded.UnbindAll(this);
        player.soldierTrained.UnbindAll(this);
        player.selectedSoldierChanged.UnbindAll(this);
    }
    AbstractView::OnDestroy();
}

// Gear level and training events arrive here and rank events in DelayedShowStatsUpgraded; both
// start the same routine, so each waits one frame.
void SoldierUpgradeMotionStatView::ShowStatsUpgraded(uint32_t soldierId)
{
    StartRoutine(LaunchAnim(soldierId));
}

void SoldierUpgradeMotionStatView::DelayedShowStatsUpgraded(uint32_t soldierId)
{
    StartRoutine(LaunchAnim(soldierId));
}

/// The controllers recompute the statistics as they apply the answer, so the snapshot waits for the next frame.
Task<> SoldierUpgradeMotionStatView::LaunchAnim(uint32_t soldierId)
{
    co_await NextFrame();
    SaveOldStats(soldierId);
}

void SoldierUpgradeMotionStatView::SaveOldStats(uint32_t soldierId)
{
    // A soldier without calculated statistics leaves the previous snapshot in place.
    if (const Stat* stats = _playerProgressionModel->soldierIdToCalculatedStat.Find(soldierId)) {
        _oldSoldierStats = *stats;
    }
}

void SoldierUpgradeMotionStatView::SelectedSoldierChangedHandler(uint32_t soldierId)
{
    // A snapshot still waiting for its frame may belong to the soldier selected before, and would
    // overwrite the one taken on the next line.
    StopRoutinesOf(*this);
    SaveOldStats(soldierId);
    // Ends because each call removes one entry, even when its widget no longer exists.
    while (!_usedWidgets.empty()) {
        ReleaseStatMotionWidget();
    }
}

void SoldierUpgradeMotionStatView::CreateNewStatMotionWidget(int index)
{
    SceneObject& object = Instantiate(*_motionStatTemplate, &Owner());
    object.transform.SetLocalScale({1, 1, 1});
    object.transform.SetLocalRotation({});
    // Stacks the widgets downwards by index: 0 sits at y = 0 and 2 at y = -48.
    object.transform.SetLocalPosition({0, -INSTANTIATE_OFFSET * static_cast<float>(index), 0});
    SoldierUpgradeMotionStatWidget& widget = object.RequireComponent<SoldierUpgradeMotionStatWidget>();
    // The callback names no widget: whichever one calls it, the front of the used queue is
    // released.
    widget.Init({this, [this] { ReleaseStatMotionWidget(); }});
    object.SetName(fmt::format("statmotion num {}", object.SiblingIndex()));
    _availableWidgets.emplace_back(&widget);
}

// Works first in, first out, and does nothing when no widget is in use.
void SoldierUpgradeMotionStatView::ReleaseStatMotionWidget()
{
    if (_usedWidgets.empty()) {
        return;
    }
    Handle<SoldierUpgradeMotionStatWidget> oldest = _usedWidgets.front();
    _usedWidgets.pop_front();
    // A widget destroyed in the meantime is dropped here and does not return to the pool.
    if (oldest) {
        oldest->Owner().SetActive(false);
        _availableWidgets.push_back(oldest);
    }
}

} // namespace Halberd
