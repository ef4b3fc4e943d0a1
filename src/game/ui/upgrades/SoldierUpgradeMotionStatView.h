#pragma once

#include "base/tasks/Task.h"
#include "framework/tessel/AbstractView.h"
#include "game/data/stats/Stat.h"

#include <deque>

namespace Engine {
class Template;
}

namespace Halberd {

class PlayerProgressionModel;
class SoldierUpgradeMotionStatWidget;
class SoldiersConfigModel;

/// Keeps a snapshot of the shown soldier's statistics as they stand after each upgrade, beside a pool of the widgets
/// that show a statistic's change.
class SoldierUpgradeMotionStatView final : public Tessel::AbstractView
{
    DECLARE_TYPE(SoldierUpgradeMotionStatView, AbstractView);

public:
    /// Units between two widgets, downwards.
    static constexpr float INSTANTIATE_OFFSET = 24;

    static void Describe(TypeBuilder<SoldierUpgradeMotionStatView>& type);

    const Stat& OldSoldierStats() const { return _oldSoldierStats; }
    size_t AvailableWidgetCount() const { return _availableWidgets.size(); }

    void ShowStatsUpgraded(uint32_t soldierId);
    void DelayedShowStatsUpgraded(uint32_t soldierId);
    void SelectedSoldierChangedHandler(uint32_t soldierId);
    void CreateNewStatMotionWidget(int index);
    void ReleaseStatMotionWidget();

private:
    void Initialize() override;
    void OnDestroy() override;

    Task<> LaunchAnim(uint32_t soldierId);
    void SaveOldStats(uint32_t soldierId);

    Stat _oldSoldierStats;
    std::deque<Handle<SoldierUpgradeMotionStatWidget>> _availableWidgets;
    std::deque<Handle<SoldierUpgradeMotionStatWidget>> _usedWidgets;
    Ref<Template> _motionStatTemplate;
    float _delayBetweenTexts = 0.1f;
    float _startingDelay = 0;

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
};

} // namespace Halberd
