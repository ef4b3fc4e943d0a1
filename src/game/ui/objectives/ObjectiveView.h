#pragma once

#include "base/tasks/Task.h"
#include "game/data/objectives/ObjectiveUIData.h"
#include "game/kit/toolkit/lists/InfiniteScrollView.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class ScrollView;
}

namespace Halberd {

class ApplicationStateProxyService;
class BadgeNotificationModel;
class DateModel;
class GearsConfigModel;
class ItemLocatorModel;
class ItemsConfigModel;
class LootTablesConfigModel;
class ObjectiveConfig;
class ObjectiveGroupConfig;
class ObjectiveGroupTileWidget;
class ObjectiveModel;
class ObjectiveScrollItem;
class ObjectivesConfigModel;
class PlayerProgressionModel;
class TimeModel;
class VerticalScrollTilePoolWidget;
class VerticalScrollTileWidget;

/// The objectives screen: a column of the groups the player may see, timed ones apart from lasting ones, and the
/// selected group's objectives in a recycling list, each master followed by its sub-objectives, the claimable first.
/// Claims go to the server as events; the screen rebuilds itself shortly after the objectives change, and rolls the
/// refresh dates of refreshing groups forward on the clock, asking the server again when one has rolled over.
class ObjectiveView : public VantorComplientView
{
    DECLARE_TYPE(ObjectiveView, VantorComplientView);

public:
    static void Describe(TypeBuilder<ObjectiveView>& type);

    /// How long objective changes are gathered before the screen is rebuilt, in seconds of game time.
    static constexpr float REBUILD_DELAY = 0.3f;

    /// Adds whole periods to the group's next refresh date until it lies ahead; false when it did already, or the group
    /// does not refresh.
    static bool CheckForResetObjectiveGroupNextRefresh(ObjectiveGroupConfig& group, const DateModel& date);

    /// Claimable, in progress, locked by level, then collected, each class in the order given. Objectives the server
    /// does not report are left out.
    static std::vector<Ref<ObjectiveConfig>> SortObjectives(const std::vector<Ref<ObjectiveConfig>>& objectives,
                                                            const ObjectiveModel& progress, int playerLevel);

    virtual void RefreshObjectiveGroupList();

    /// The objectives shown for the selected group, in order.
    const std::vector<Ref<ObjectiveConfig>>& ObjectiveListToDisplay() const { return _objectiveListToDislay; }
    int CurrentGroupIndex() const { return _currentGroupIndex; }

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

private:
    void ApplicationStateChangedHandler(StateController* previous, StateController& next);
    void CheckViewActivate(const StateController* state);
    void BindObjectiveSignals();
    void UnbindObjectiveSignals();

    ObjectiveGroupTileWidget* FindGroupTile(uint32_t groupId) const;
    bool IsGroupAvailable(const ObjectiveGroupConfig& group) const;
    std::pair<int, int> CountObjectives(const ObjectiveGroupConfig& group) const;
    bool HasClaimableObjective(const ObjectiveGroupConfig& group) const;
    bool IsClaimable(const ObjectiveConfig& objective) const;
    bool ShouldDisplayObjective(const ObjectiveConfig& objective) const;

    void OnClockTicked();
    void SelectGroup(int index);
    void ShowSelectedGroup();
    void UpdateObjectiveInfo(uint32_t groupId);
    void RefreshBadgeNotifications();
    void RefreshTileDependingOnIndex(ObjectiveScrollItem& item, int index, bool isScrolling);
    void OnItemReindexed(ObjectiveScrollItem& item, int index);
    const ObjectiveUIData* PrepareObjectiveUIDataToDisplay(const ObjectiveConfig& objective);
    void FillRewards(const ObjectiveConfig& objective);

    void OnObjectiveInfoUpdated();
    Task<> RebuildAfterDelay();
    void OnClaimReward(uint32_t objectiveId);
    void OnGoToLink(uint32_t objectiveId);
    void OnLockClicked(Handle<SceneObject> element);
    void OnGroupTileClicked(int groupIndex);

    Handle<VerticalScrollTilePoolWidget> _tilePool;
    Handle<SceneObject> _root;
    Handle<ScrollView> _objectivesScrollRect;
    Handle<SceneObject> _permanentGroup;
    Handle<SceneObject> _temporalGroup;
    Handle<InfiniteScrollBehaviour> _infiniteScrollBehaviour;

    Handle<ObjectiveModel> _objectiveModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<BadgeNotificationModel> _badgeNotificationModel;
    Handle<ItemLocatorModel> _itemLocatorModel;
    Handle<TimeModel> _timeModel;
    Handle<DateModel> _dateModel;
    Handle<ApplicationStateProxyService> _stateProxyService;
    Handle<LootTablesConfigModel> _lootTablesConfigModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<GearsConfigModel> _gearsConfigModel;
    Handle<ObjectivesConfigModel> _objectivesConfigModel;

    int _currentGroupIndex = 0;
    float _currentScrollPosition = 0;
    int _currentScrollIndex = 0;
    bool _isListeningToObjectives = false;
    std::vector<Ref<ObjectiveConfig>> _objectiveListToDislay;
    Handle<Routine> _rebuildRoutine;
    Ref<VerticalInfiniteScrollView<ObjectiveScrollItem>> _infiniteScroll;
    ObjectiveUIData _data;
};

} // namespace Halberd
