#pragma once

#include "framework/popups/BasePopup.h"
#include "game/data/objectives/ObjectiveUIData.h"

namespace Halberd {

class EventModel;
class GearsConfigModel;
class ItemsConfigModel;
class LootTable;
class LootTablesConfigModel;
class ObjectiveListWidget;
class PlayerProgressionModel;
class PvpModel;
class TeamDeploymentModel;

/// The step rewards of the current event, or the milestone rewards of the solo PvP ranks: one row per step or rank,
/// with the progress towards it and a claim. Which list shows depends on the current game mode alone.
class MilestoneRewardsPopup final : public Vantor::BasePopup<MilestoneRewardsPopup>
{
    DECLARE_TYPE(MilestoneRewardsPopup, BasePopup);

public:
    static void Describe(TypeBuilder<MilestoneRewardsPopup>& type);

    void ClaimReward(int = 0);
    void RefreshAll();

private:
    void Initialize() override;
    void OnDestroy() override;

    void ResetRewardTileList();
    void RefreshRewardTiles();
    void RefreshEventSteps();
    void RefreshPvpMilestones();
    /// Only items that a configuration names.
    void AddRewards(const LootTable& table);
    void SetRow(int index);
    void CollectReward(uint32_t rewardId);
    void OnLockClicked(Handle<SceneObject> anchor);

    Handle<ObjectiveListWidget> _objectiveListWidget;

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<LootTablesConfigModel> _lootTableModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<GearsConfigModel> gearsConfigModel;
    Handle<TeamDeploymentModel> teamDeploymentModel;
    Handle<PvpModel> _pvpModel;
    Handle<EventModel> eventModel;

    ObjectiveUIData data;
};

} // namespace Halberd
