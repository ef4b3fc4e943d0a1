/*
 * Shows the objectives screen: a column of group tiles and, for the selected group, a scrolling
 * list of objectives with progress, rewards and buttons. The application state opens and closes it
 * through CheckViewActivate, which also binds and unbinds the signals. Opening builds the group
 * tiles, then SelectGroup fills _objectiveListToDislay, from which the visible rows are painted by
 * index. Model updates lead to a delayed rebuild of both lists, and clock ticks move the refresh
 * dates on. The selected group and the scroll place are kept in members, so a rebuild returns to
 * them.
 */
#include "game/ui/objectives/ObjectiveView.h"

#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "base/time/DateTime.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/find-item/ItemLocatorModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/TextRecipe.h"
#include "game/data/loot/LootTable.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/objectives/ObjectiveConfig.h"
#include "game/data/objectives/ObjectiveGroupConfig.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/events/MissionEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/ids/LinkIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/items/LootTableHelper.h"
#include "game/helpers/objectives/PlayerProgressionModelExtension.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/kit/toolkit/lists/VerticalScrollTileWidget.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/tutorial/TutorialStates.h"
#include "game/ui/results/objectives/ObjectiveWidgets.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

// Stands in an objective's description where the required quantity goes.
constexpr char QUANTITY_PLACEHOLDER[] = "{:Quantity}";

// Turns a group's refresh setting into a time span, such as 2 WEEKS into 14 days. A group without
// a unit gets an empty span, which the caller takes as no refresh.
TimeSpan RefreshPeriod(const ObjectiveGroupConfig& group)
{
    switch (group.refreshTimeUnit) {
    case ObjectiveTimeRefreshUnit::HOURS:
        return TimeSpan::FromHours(group.refreshTime);
    case ObjectiveTimeRefreshUnit::DAYS:
        return TimeSpan::FromDays(group.refreshTime);
    case ObjectiveTimeRefreshUnit::WEEKS:
        return TimeSpan::FromDays(7.0 * group.refreshTime);
    case ObjectiveTimeRefreshUnit::NONE:
        break;
    }
    return {};
}

} // namespace

void ObjectiveView::Describe(TypeBuilder<ObjectiveView>& type)
{
    type.Field("tilePool", &Self::_tilePool).Required();
    type.Field("root", &Self::_root).Required();
    type.Field("objectivesScrollRect", &Self::_objectivesScrollRect).Required();
    type.Field("permanentGroup", &Self::_permanentGroup).Required();
    type.Field("temporalGroup", &Self::_temporalGroup).Required();
    type.Field("infiniteScrollBehaviour", &Self::_infiniteScrollBehaviour).Required();
}

// Moves the group's next refresh date on until it is no longer in the past, and tells whether it
// moved. The new date is written into the shared group config, where the tiles read it for their
// timers.
bool ObjectiveView::CheckForResetObjectiveGroupNextRefresh(ObjectiveGroupConfig& group, const DateModel& date)
{
    if (group.refreshTimeUnit == ObjectiveTimeRefreshUnit::NONE) {
        return false;
    }
    const TimeSpan period = RefreshPeriod(group);
    // The loop below ends because each step brings the date forward. A zero or negative period
    // would keep it running forever.
    if (period <= TimeSpan()) {
        return false;
    }
    DateTime next =
        group.nextRefreshDate.empty() ? date.GetCurrentDateTime(false) : DateTime::Parse(group.nextRefreshDate);
    bool hasMoved = false;
    // Several periods may have passed since the last call. With a period of one day and a date two
    // and a half days old, three steps lead to a date half a day ahead.
    while (next < date.GetCurrentDateTime(group.isTimeZoneGlobal)) {
        group.nextRefreshDate = (next + period).ToText();
        // Read back from the stored text, so the comparison uses exactly what the config now
        // holds.
        next = DateTime::Parse(group.nextRefreshDate);
        hasMoved = true;
    }
    return hasMoved;
}

// Sorts into four groups, shown in this order: ready to claim, in progress, locked by level,
// collected. Inside a group the given order stays. An objective the progress model has no response
// for is left out of the result.
std::vector<Ref<ObjectiveConfig>> ObjectiveView::SortObjectives(const std::vector<Ref<ObjectiveConfig>>& objectives,
                                                                const ObjectiveModel& progress, int playerLevel)
{
    std::vector<Ref<ObjectiveConfig>> claimable;
    std::vector<Ref<ObjectiveConfig>> inProgress;
    std::vector<Ref<ObjectiveConfig>> levelLocked;
    std::vector<Ref<ObjectiveConfig>> collected;
    for (const Ref<ObjectiveConfig>& objective : objectives) {
        const ObjectiveResponse* response = progress.idToObjectiveResponse.Find(objective->id);
        if (!response) {
            continue;
        }
        // The order of these tests decides where an objective with several traits goes. Collected
        // wins over the level, and the level wins over the quantity: with 10 of 10 done but level
        // 3 where 5 is needed, it counts as locked.
        if (response->isCollected) {
            collected.push_back(objective);
        } else if (playerLevel < objective->playerLevelMin) {
            levelLocked.push_back(objective);
        } else if (response->currentQuantity >= objective->quantity) {
            claimable.push_back(objective);
        } else {
            inProgress.push_back(objective);
        }
    }
    // The claimable list doubles as the result, with the other three appended to it.
    for (auto* rest : {&inProgress, &levelLocked, &collected}) {
        claimable.insert(claimable.end(), rest->begin(), rest->end());
    }
    return claimable;
}

// Collects the models, builds the scroll list and then looks at the current state. The models have
// to be in place before that last step, since it may fill the whole screen at once.
void ObjectiveView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _objectiveModel = GetTesselModel<ObjectiveModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _badgeNotificationModel = GetModel<BadgeNotificationModel>();
    _itemLocatorModel = GetTesselModel<ItemLocatorModel>(this);
    _timeModel = GetModel<TimeModel>();
    _dateModel = GetTesselModel<DateModel>(this);
    _stateProxyService = GetTesselService<ApplicationStateProxyService>();
    _lootTablesConfigModel = GetModel<LootTablesConfigModel>();
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _gearsConfigModel = GetModel<GearsConfigModel>();
    _objectivesConfigModel = GetModel<ObjectivesConfigModel>();

    _infiniteScroll = New<VerticalInfiniteScrollView<ObjectiveScrollItem>>(_infiniteScrollBehaviour);
    _infiniteScroll->SetIndex(_currentScrollIndex, _currentScrollPosition);
    _infiniteScroll->reindexed.Bind({this, &Self::OnItemReindexed});
    // The rows are reused while scrolling, so their callbacks are set once here and their content
    // changes later through OnItemReindexed.
    for (const auto& [index, item] : _infiniteScroll->GetActiveArea()) {
        item->InitTile({this, &Self::OnClaimReward}, {this, &Self::OnGoToLink}, {this, &Self::OnLockClicked});
    }
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // The objectives state may already be active by now, in which case no change would be
    // announced for it.
    CheckViewActivate(StateMachine().CurrentState().Get());
}

// Undoes the bindings of OnCustomTesselReady and CheckViewActivate. It can run before the view was
// ever ready, hence the tests on the time model and the scroll list, which are set up there.
void ObjectiveView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    UnbindObjectiveSignals();
    if (_timeModel) {
        _timeModel->clockTicked.UnbindAll(this);
    }
    if (!_infiniteScroll) {
        return;
    }
    _infiniteScroll->reindexed.UnbindAll(this);
    for (const auto& [index, item] : _infiniteScroll->GetActiveArea()) {
        if (item) {
            item->UnbindTile();
        }
    }
}

void ObjectiveView::ApplicationStateChangedHandler(StateController*, StateController& next)
{
    CheckViewActivate(&next);
}

// Opens the view for ObjectiveState and closes it for any other state, a null one included. It may
// run several times in a row with the same outcome, so both branches have to bear repetition.
void ObjectiveView::CheckViewActivate(const StateController* state)
{
    if (state && state->Is<ObjectiveState>()) {
        _root->SetActive(true);
        BindObjectiveSignals();
        // The tiles have to exist before SelectGroup, which marks the chosen one and reads the
        // group id from it.
        RefreshObjectiveGroupList();
        SelectGroup(0);
        _objectivesScrollRect->SetVerticalNormalizedPosition(1);
        // Unbinding first keeps a single binding when the state is entered while the view is
        // already open.
        _timeModel->clockTicked.UnbindAll(this);
        _timeModel->clockTicked.Bind({this, &Self::OnClockTicked});
        return;
    }
    // On the next opening RefreshObjectiveGroupList reads the group index before SelectGroup sets
    // it, so it has to be back at the first tile by then.
    _currentGroupIndex = 0;
    _currentScrollPosition = 0;
    _currentScrollIndex = 0;
    UnbindObjectiveSignals();
    _timeModel->clockTicked.UnbindAll(this);
    _root->SetActive(false);
}

// The flag pairs this with UnbindObjectiveSignals, so repeated calls neither bind twice nor unbind
// what was not bound. Progress and config changes share one handler and thus one delayed rebuild.
void ObjectiveView::BindObjectiveSignals()
{
    if (_isListeningToObjectives) {
        return;
    }
    _isListeningToObjectives = true;
    _objectiveModel->objectiveInfoUpdated.Bind({this, &Self::OnObjectiveInfoUpdated});
    _objectivesConfigModel->objectiveConfigUpdated.Bind({this, &Self::OnObjectiveInfoUpdated});
}

void ObjectiveView::UnbindObjectiveSignals()
{
    if (!_isListeningToObjectives) {
        return;
    }
    _isListeningToObjectives = false;
    if (_objectiveModel) {
        _objectiveModel->objectiveInfoUpdated.Unbind({this, &Self::OnObjectiveInfoUpdated});
    }
    if (_objectivesConfigModel) {
        _objectivesConfigModel->objectiveConfigUpdated.Unbind({this, &Self::OnObjectiveInfoUpdated});
    }
}

bool ObjectiveView::IsGroupAvailable(const ObjectiveGroupConfig& group) const
{
    return IsObjectiveGroupAvailable(*_playerProgressionModel, group, *_dateModel, *_objectiveModel);
}

// Returns the tile that shows the group, or null. Inactive tiles of the pool are passed over,
// whatever group id they still hold.
ObjectiveGroupTileWidget* ObjectiveView::FindGroupTile(uint32_t groupId) const
{
    for (const Handle<VerticalScrollTileWidget>& tile : _tilePool->GetAllTiles()) {
        auto& content = static_cast<ObjectiveGroupTileWidget&>(tile->content());
        if (tile->Owner().IsActiveSelf() && content.groupId() == groupId) {
            return &content;
        }
    }
    return nullptr;
}

// Gives each available group a tile, in the configured order, and puts it into the temporal or the
// permanent section. Selection is marked by tile index, so the current group index has to be right
// before the call.
void ObjectiveView::RefreshObjectiveGroupList()
{
    // Counts the tiles handed out and not the groups seen. If the second of three groups is
    // unavailable, the first and third get tiles 0 and 1, without a gap.
    int counter = 0;
    for (const uint32_t groupId : _objectivesConfigModel->sortedObjectiveGroupIds) {
        ObjectiveGroupConfig* group = _objectivesConfigModel->objectivesGroupById.GetOr(groupId, nullptr).Get();
        if (!group) {
            LiveLogger::LogError(fmt::format("Unable to find the objective group {0}", groupId));
            continue;
        }
        if (!IsGroupAvailable(*group)) {
            continue;
        }
        // Comes before the tile is filled, so that its timer starts from a date already moved on.
        // The result is not needed here; events for a passed date are sent by OnClockTicked.
        CheckForResetObjectiveGroupNextRefresh(*group, *_dateModel);

        VerticalScrollTileWidget& tile = _tilePool->GetTile(counter);
        // The tile comes from a pool and may carry the handler of an earlier refresh, which would
        // make one click count twice.
        tile.onTileClicked.Dispose();
        tile.onTileClicked.Bind({this, &Self::OnGroupTileClicked});
        // An end time or a refresh is enough for the temporal section. A group with PERMANENT
        // availability that refreshes therefore lands there too, though its end time is not shown.
        const bool isTemporal = !group->endTime.empty() || group->isRefreshable;
        tile.Owner().SetParent(isTemporal ? _temporalGroup.Get() : _permanentGroup.Get());

        const auto [completed, total] = CountObjectives(*group);
        const bool isSelected = counter == _currentGroupIndex;
        const bool isPermanent = group->availability == ObjectiveAvailability::PERMANENT;
        auto& content = static_cast<ObjectiveGroupTileWidget&>(tile.content());
        const ReadableText name = Localization::GetReadable(group->nameKey);
        content.SetGroupTile(group->id, TextRecipe::InCapitals(name, Unicode::ToUpper(name.text)), true, completed,
                             total, isSelected, Assets().Load<Sprite>(group->icon), group->nextRefreshDate,
                             isPermanent ? std::string() : group->endTime, group->isTimeZoneGlobal, _dateModel);
        // The group id becomes the tile's identifier, by which SelectGroup and ShowSelectedGroup
        // find the group again.
        tile.SetMissionTile(counter, group->id, true, isSelected);
        content.BadgeNotification().Init(_badgeNotificationModel);
        ++counter;
    }
    // A section is shown when at least one of its children is an active group tile. Other children
    // do not count.
    for (SceneObject* section : {_temporalGroup.Get(), _permanentGroup.Get()}) {
        const bool hasTile = std::ranges::any_of(section->Children(), [](const Ref<SceneObject>& child) {
            return child->IsActiveSelf() && child->GetComponent<VerticalScrollTileWidget>();
        });
        section->SetActive(hasTile);
    }
    _tilePool->EndOfRefresh(counter);
}

// Returns the collected and the total number of objectives, sub-objectives included. An available
// master not yet collected, with three available sub-objectives of which two are collected, gives
// {2, 4}.
std::pair<int, int> ObjectiveView::CountObjectives(const ObjectiveGroupConfig& group) const
{
    int completed = 0;
    int total = 0;
    for (const Ref<ObjectiveConfig>& master : group.masterObjectives) {
        // An unavailable master takes its sub-objectives out of the count with it.
        if (!_objectiveModel->IsObjectiveAvailable(*master)) {
            continue;
        }
        completed += _objectiveModel->IsCollected(*master) ? 1 : 0;
        ++total;
        for (const Ref<ObjectiveConfig>& sub : master->subObjectives) {
            completed += _objectiveModel->IsCollected(*sub) ? 1 : 0;
            total += _objectiveModel->IsObjectiveAvailable(*sub) ? 1 : 0;
        }
    }
    return {completed, total};
}

bool ObjectiveView::IsClaimable(const ObjectiveConfig& objective) const
{
    return _objectiveModel->IsCompleted(objective);
}

// Decides whether the group's tile shows a badge. One claimable sub-objective is enough, even if
// its master is not finished, but those under an unavailable master are not looked at.
bool ObjectiveView::HasClaimableObjective(const ObjectiveGroupConfig& group) const
{
    for (const Ref<ObjectiveConfig>& master : group.masterObjectives) {
        if (!_objectiveModel->IsObjectiveAvailable(*master)) {
            continue;
        }
        if (IsClaimable(*master) ||
            std::ranges::any_of(master->subObjectives, [&](const auto& sub) { return IsClaimable(*sub); })) {
            return true;
        }
    }
    return false;
}

// A sub-objective depends on its master: it is hidden when the master is unavailable or not in the
// config, even if it is available itself.
bool ObjectiveView::ShouldDisplayObjective(const ObjectiveConfig& objective) const
{
    if (!_objectiveModel->IsObjectiveAvailable(objective)) {
        return false;
    }
    if (objective.IsMaster()) {
        return true;
    }
    const ObjectiveConfig* master = _objectivesConfigModel->objectivesById.GetOr(objective.masterID, nullptr).Get();
    return master && _objectiveModel->IsObjectiveAvailable(*master);
}

// Moves passed refresh dates on and updates the timers on the group tiles. It is bound only while
// the view is open.
void ObjectiveView::OnClockTicked()
{
    bool hasMoved = false;
    for (const auto& [groupId, group] : _objectivesConfigModel->objectivesGroupById) {
        if (!IsGroupAvailable(*group)) {
            continue;
        }
        // The call stands on the left of the "or" on purpose. The other way round, the first group
        // that moved would keep the later ones from being checked in this tick.
        hasMoved = CheckForResetObjectiveGroupNextRefresh(*group, *_dateModel) || hasMoved;
        if (ObjectiveGroupTileWidget* tile = FindGroupTile(groupId)) {
            tile->RefreshTimer(group->nextRefreshDate);
        } else {
            LiveLogger::LogError(fmt::format("Unable to find the objective group {0} tile widget", groupId));
        }
    }
    // Sent after the loop, so several groups refreshing in the same tick still cause one pair of
    // events.
    if (hasMoved) {
        Dispatch(New<ObjectiveEvent>(ObjectiveEvent::OBJECTIVE_INFO));
        Dispatch(New<ObjectiveEvent>(ObjectiveEvent::OBJECTIVE_EVENTS));
    }
}

// Takes the index of a tile, not a group id. The scroll place starts again from the beginning,
// because the saved one belonged to the previous group.
void ObjectiveView::SelectGroup(int index)
{
    _currentGroupIndex = index;
    _currentScrollPosition = 0;
    _currentScrollIndex = 0;
    for (const auto& [groupId, group] : _objectivesConfigModel->objectivesGroupById) {
        if (!IsGroupAvailable(*group)) {
            continue;
        }
        for (const Handle<VerticalScrollTileWidget>& tile : _tilePool->GetAllTiles()) {
            if (tile->Owner().IsActiveSelf() && tile->identifier == groupId) {
                // Tiles keep their own index and id here; what changes is the selected mark, which
                // the old tile loses and the new one gains.
                tile->SetMissionTile(tile->index, groupId, true, tile->index == _currentGroupIndex);
            }
        }
    }
    ShowSelectedGroup();
}

// Fills the objective list for the current tile without touching the scroll place, which is why
// the delayed rebuild uses it instead of SelectGroup. Without a tile at that index the list stays
// as it is.
void ObjectiveView::ShowSelectedGroup()
{
    const std::vector<Handle<VerticalScrollTileWidget>>& tiles = _tilePool->GetAllTiles();
    if (HasIndex(tiles, _currentGroupIndex)) {
        UpdateObjectiveInfo(At(tiles, _currentGroupIndex)->identifier);
    }
}

// Flattens the group into rows, each master followed by its sub-objectives, both sorted by
// SortObjectives. Master A with a1 and a2, then master B without any, gives A, a1, a2, B. An
// unknown group id changes nothing.
void ObjectiveView::UpdateObjectiveInfo(uint32_t groupId)
{
    const ObjectiveGroupConfig* group = _objectivesConfigModel->objectivesGroupById.GetOr(groupId, nullptr).Get();
    if (!group) {
        return;
    }
    _objectiveListToDislay.clear();
    const int level = _playerProgressionModel->playerLevel;
    for (const Ref<ObjectiveConfig>& master : SortObjectives(group->masterObjectives, *_objectiveModel, level)) {
        if (!ShouldDisplayObjective(*master)) {
            continue;
        }
        _objectiveListToDislay.push_back(master);
        for (const Ref<ObjectiveConfig>& sub : SortObjectives(master->subObjectives, *_objectiveModel, level)) {
            if (ShouldDisplayObjective(*sub)) {
                // The mark is kept on the shared config object and reaches the row through
                // PrepareObjectiveUIDataToDisplay.
                sub->needLine = true;
                _objectiveListToDislay.push_back(sub);
            }
        }
        // Ends the line at the last row of this master: a2 in A, a1, a2, or the master itself if
        // no sub-objective is shown. The list cannot be empty here, since the master was just
        // added.
        _objectiveListToDislay.back()->needLine = false;
    }

    _infiniteScroll->SetCapacity(static_cast<int>(_objectiveListToDislay.size()));
    // Returns to the saved place, which is the start after a change of group and the row last seen
    // after a claim.
    _infiniteScroll->SetIndex(_currentScrollIndex, _currentScrollPosition);
    for (const auto& [index, item] : _infiniteScroll->GetActiveArea()) {
        RefreshTileDependingOnIndex(*item, index, false);
    }
    RefreshBadgeNotifications();
}

// Shows or hides the badge of each available group's tile. A group that has no active tile is
// passed over in silence.
void ObjectiveView::RefreshBadgeNotifications()
{
    for (const auto& [groupId, group] : _objectivesConfigModel->objectivesGroupById) {
        if (!IsGroupAvailable(*group)) {
            continue;
        }
        if (ObjectiveGroupTileWidget* tile = FindGroupTile(groupId)) {
            tile->BadgeNotification().Display(HasClaimableObjective(*group));
        }
    }
}

// The scroll list calls this when it gives a row another index. The flag tells the row that its
// content changes because of scrolling and not because of new data.
void ObjectiveView::OnItemReindexed(ObjectiveScrollItem& item, int index)
{
    RefreshTileDependingOnIndex(item, index, true);
}

void ObjectiveView::RefreshTileDependingOnIndex(ObjectiveScrollItem& item, int index, bool isScrolling)
{
    // The list's buffer runs past both ends of the data, and hides those rows itself.
    if (!HasIndex(_objectiveListToDislay, index)) {
        return;
    }
    item.SetWidgetContent(PrepareObjectiveUIDataToDisplay(*At(_objectiveListToDislay, index)), isScrolling);
}

// Gathers what a row shows into _data and returns its address, or null if the progress model does
// not know the objective. The next call refills the same object, so the result holds for one row
// at a time.
const ObjectiveUIData* ObjectiveView::PrepareObjectiveUIDataToDisplay(const ObjectiveConfig& objective)
{
    const ObjectiveResponse* response = _objectiveModel->idToObjectiveResponse.Find(objective.id);
    if (!response) {
        LiveLogger::LogError(fmt::format("Cannot find objective {}. Is ObjectiveModel.idToObjectiveResponse synced "
                                         "with server data missing an objective?",
                                         objective.id));
        return nullptr;
    }
    // FillRewards appends to the reward lists, so those of the previous row have to be gone first.
    _data.Clear();
    _data.id = objective.id;
    _data.isMaster = objective.IsMaster();
    _data.masterID = objective.masterID;
    _data.name = Localization::GetReadable(objective.nameKey);
    _data.description = TextRecipe::Make({.key = objective.descriptionKey,
                                          .isMultiline = true,
                                          .fills = {{QUANTITY_PLACEHOLDER, std::to_string(objective.quantity)}}});
    _data.iconSprite = Assets().Load<Sprite>(objective.icon);
    _data.currentQuantity = response->currentQuantity;
    _data.quantity = objective.quantity;
    _data.isLocked = false;
    _data.minLevel = objective.playerLevelMin;
    _data.isCollected = response->isCollected;
    FillRewards(objective);
    _data.lastItemIdSearched = _itemLocatorModel->lastItemIdSearched;
    // An id of 0 means that no item was searched for, and the inventory is not asked.
    _data.lastItemSearchedQuantity =
        _data.lastItemIdSearched == 0 ? 0 : _playerProgressionModel->GetItemQuantity(_data.lastItemIdSearched);
    _data.hasLink = objective.linkId != 0;
    _data.claimText = "CLAIM"_key.Get();
    _data.goText = "GO"_key.Get();
    _data.requiredLevelText = "PLAYER_LEVEL_REQUIREMENT"_key;
    _data.needLine = objective.needLine;
    // Holds a master back while one of its sub-objectives can still be claimed. Once the master is
    // collected this no longer applies.
    _data.isForcedLocked =
        objective.IsMaster() && !response->isCollected &&
        std::ranges::any_of(objective.subObjectives, [this](const auto& sub) { return IsClaimable(*sub); });
    return &_data;
}

// Appends one sprite, one quantity and one item id per reward to _data. A missing loot table is
// logged and leaves the row without rewards.
void ObjectiveView::FillRewards(const ObjectiveConfig& objective)
{
    const LootTable* table = _lootTablesConfigModel->FindTable(objective.lootTableId);
    if (!table) {
        LiveLogger::LogError(
            fmt::format("ObjectiveView.PrepareObjectiveUIDataToDisplay missing loottable {0}", objective.lootTableId),
            std::invalid_argument("Loot table not found in loot table model."));
        return;
    }
    // A copy, because the sort must not reorder the loot table that others read.
    std::vector<Ref<LootReward>> rewards = table->singleLootRewards;
    std::ranges::stable_sort(rewards, [this](const Ref<LootReward>& a, const Ref<LootReward>& b) {
        // SortRewards gives a signed result, and a negative one puts a before b. Rewards that
        // compare equal keep the table's order.
        return LootTableHelper::SortRewards(*a, *b, *_itemsConfigModel, *_gearsConfigModel) < 0;
    });
    for (const Ref<LootReward>& reward : rewards) {
        const Ref<ItemConfig> item = ItemHelper::GetItem(reward->itemId, *_itemsConfigModel, *_gearsConfigModel);
        // An unknown item still adds an entry, with a null sprite, so that the three lists keep
        // matching by index.
        _data.rewardSprites.push_back(item ? Assets().Load<Sprite>(item->iconPath) : nullptr);
        _data.rewardQuantities.push_back(reward->maxQuantity);
        _data.rewardItemIds.push_back(reward->itemId);
    }
}

// Restarts the wait at each update. Updates that follow each other within REBUILD_DELAY therefore
// end in one rebuild, counted from the last of them.
void ObjectiveView::OnObjectiveInfoUpdated()
{
    if (_rebuildRoutine) {
        StopRoutine(_rebuildRoutine);
    }
    _rebuildRoutine = StartRoutine(RebuildAfterDelay());
}

Task<> ObjectiveView::RebuildAfterDelay()
{
    co_await WaitSeconds(REBUILD_DELAY);
    // The tiles come first again, since ShowSelectedGroup takes the group id from the tile at the
    // current index.
    RefreshObjectiveGroupList();
    ShowSelectedGroup();
}

// Saves the scroll place before the claim goes out, so the rebuild after the resulting update can
// return the list to the same row.
void ObjectiveView::OnClaimReward(uint32_t objectiveId)
{
    _currentScrollPosition = _infiniteScrollBehaviour->scroll->VerticalNormalizedPosition();
    _currentScrollIndex = _infiniteScroll->Index();
    Dispatch(New<ObjectiveClaimEvent>(ObjectiveClaimEvent::OBJECTIVE_CLAIM, objectiveId));
}

// Follows the link in two steps, from link id to state name and from name to state type. If either
// is unknown, a warning is logged and the player stays on this screen. The objective id has to be
// one from the config, as the rows supply it.
void ObjectiveView::OnGoToLink(uint32_t objectiveId)
{
    const ObjectiveConfig& objective = *_objectivesConfigModel->objectivesById.At(objectiveId);
    const std::string* stateName = LinkIdHelper::IdToApplicationStateEnum().Find(objective.linkId);
    const TypeInfo* state = stateName ? FindApplicationStateType(*stateName) : nullptr;
    if (!state) {
        LiveLogger::LogWarning(fmt::format("The objective {} links to no screen", objectiveId));
        return;
    }
    // The campaign is selected before the state changes, so the mission choice opens with it
    // already set.
    if (state->IsA(TypeOf<PVEMissionChoiceState>())) {
        Execute(SelectCampaignCommand{.campaignId = objective.linkParameter,
                                      .selectionType = PveFlowType::CAMPAIGN_LAST_MISSION});
    }
    _stateProxyService->ChangeState(*state);
}

void ObjectiveView::OnLockClicked(Handle<SceneObject> element)
{
    ShowLockedStepText(element);
}

void ObjectiveView::OnGroupTileClicked(int groupIndex)
{
    // A click on the selected tile does nothing and so keeps the scroll place, which SelectGroup
    // would reset.
    if (groupIndex != _currentGroupIndex) {
        SelectGroup(groupIndex);
    }
}

} // namespace Halberd
