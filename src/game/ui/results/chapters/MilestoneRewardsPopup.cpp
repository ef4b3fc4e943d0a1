/*
 * Fills one list of claimable rows from either the event's steps or the PvP ranks, as the current
 * game mode says. Each refresh empties the list and builds the rows again through one shared data
 * object: clear it, add the rewards, set the progress, then hand it over in SetRow. A claim only
 * sends an event out; the rows change later, when a signal from the player or PvP model runs
 * RefreshAll again. Both signals are bound in Initialize and unbound in OnDestroy.
 */
#include "game/ui/results/chapters/MilestoneRewardsPopup.h"

#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/loot/LootReward.h"
#include "game/data/loot/LootTable.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/pvp/PvpRank.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/events/MissionEvents.h"
#include "game/flow/events/PvpEvents.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/ui/results/objectives/ObjectiveWidgets.h"

#include <algorithm>
#include <fmt/format.h>

namespace Halberd {

void MilestoneRewardsPopup::Describe(TypeBuilder<MilestoneRewardsPopup>& type)
{
    type.Field("objectiveListWidget", &Self::_objectiveListWidget).Required();
}

void MilestoneRewardsPopup::Initialize()
{
    Super::Initialize();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _lootTableModel = GetModel<LootTablesConfigModel>();
    _itemsModel = GetModel<ItemsConfigModel>();
    gearsConfigModel = GetModel<GearsConfigModel>();
    teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _pvpModel = GetTesselModel<PvpModel>(this);
    eventModel = GetTesselModel<EventModel>(this);
    _playerProgressionModel->eventRewardClaim.SetBound({this, &Self::ClaimReward}, true);
    _pvpModel->milestoneCollectedSignal.SetBound({this, &Self::RefreshAll}, true);
    RefreshAll();
}

void MilestoneRewardsPopup::OnDestroy()
{
    if (_playerProgressionModel) {
        _playerProgressionModel->eventRewardClaim.UnbindAll(this);
    }
    if (_pvpModel) {
        _pvpModel->milestoneCollectedSignal.UnbindAll(this);
    }
    Super::OnDestroy();
}

// Claims nothing itself: it answers the player model's claim signal by rebuilding the rows, and
// the number that comes with the signal isn't used.
void MilestoneRewardsPopup::ClaimReward(int)
{
    RefreshAll();
}

void MilestoneRewardsPopup::RefreshAll()
{
    ResetRewardTileList();
    RefreshRewardTiles();
}

void MilestoneRewardsPopup::ResetRewardTileList()
{
    _objectiveListWidget->Clear();
}

// Other game modes add nothing, and since RefreshAll has cleared the list just before, the popup
// then stays empty.
void MilestoneRewardsPopup::RefreshRewardTiles()
{
    switch (teamDeploymentModel->CurrentGameMode()) {
    case GameMode::EVENT:
        RefreshEventSteps();
        break;
    case GameMode::PVP:
        RefreshPvpMilestones();
        break;
    default:
        break;
    }
}

void MilestoneRewardsPopup::RefreshEventSteps()
{
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    // The list stays empty when there is no battle context, when the context has no event or when
    // the event's configuration isn't found.
    const Ref<EventConfig>* event =
        context && context->eventId ? eventModel->idToEventConfig.Find(*context->eventId) : nullptr;
    if (!event) {
        return;
    }
    const EventConfig& config = **event;
    // One total is held against each step, and nothing is taken off for earlier ones. With 120
    // points, steps at 50, 100 and 200 show 50 of 50, 100 of 100 and 120 of 200.
    const int points = _playerProgressionModel->GetItemQuantity(config.pointItemId);
    for (int index = 0; index < Count(config.eventStepRewardConfigs); ++index) {
        const EventStepRewardConfig& step = config.eventStepRewardConfigs[index];
        // Needed for each row because AddRewards appends: without it a step would also show the
        // rewards of the steps before.
        data.Clear();
        if (const LootTable* table = _lootTableModel->FindTable(step.rewardId)) {
            AddRewards(*table);
        }
        data.id = index;
        data.isMaster = true;
        data.masterID = 0;
        data.name = fmt::format("{} {:02}", "LABEL_STEP"_key.ToUpper(), index + 1);
        data.currentQuantity = std::min(points, step.pointValue);
        data.quantity = step.pointValue;
        data.isCollected = step.collected;
        SetRow(index);
    }
}

void MilestoneRewardsPopup::RefreshPvpMilestones()
{
    const PvpModel& pvp = *_pvpModel;
    for (int index = 0; index < Count(pvp.ranks); ++index) {
        const PvpRank& rank = *pvp.ranks[index];
        data.Clear();
        // A rank without a milestone keeps its position empty.
        if (rank.milestoneReward == 0) {
            continue;
        }
        if (const LootTable* table = _lootTableModel->FindTable(rank.milestoneReward)) {
            AddRewards(*table);
        }
        data.id = index;
        data.isMaster = true;
        data.masterID = 0;
        data.name = Localization::GetReadable(rank.LocalizationFriendlyName());
        data.iconSprite = Assets().Load<Sprite>(rank.GetIconPath(GameMode::PVP, true));
        data.currentQuantity = std::min(rank.points, pvp.rankingPoints);
        data.quantity = rank.points;
        // Looked up by reward id, not by rank, so two ranks with the same milestone reward would
        // both count as collected.
        data.isCollected = Contains(pvp.milestonesCollected, rank.milestoneReward);
        SetRow(index);
    }
}

// The three lists run in parallel: entries at the same position belong to the same reward. An item
// that isn't found is skipped before the first push, which keeps them in step.
void MilestoneRewardsPopup::AddRewards(const LootTable& table)
{
    for (const Ref<LootReward>& reward : table.singleLootRewards) {
        const Ref<ItemConfig> item = ItemHelper::GetItem(reward->itemId, *_itemsModel, *gearsConfigModel);
        if (!item) {
            continue;
        }
        data.rewardSprites.push_back(
            Assets().Load<Sprite>(item->iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH));
        data.rewardQuantities.push_back(reward->maxQuantity);
        data.rewardItemIds.push_back(reward->itemId);
    }
}

// Adds the fields that are the same for events and PvP, so the caller has to fill in the name,
// progress and rewards first. No row is locked or has a link, hence the empty second handler.
void MilestoneRewardsPopup::SetRow(int index)
{
    data.isLocked = false;
    data.minLevel = 0;
    data.lastItemIdSearched = 0;
    data.lastItemSearchedQuantity = 0;
    data.hasLink = false;
    data.claimText = "CLAIM"_key.Get();
    data.goText = "GO"_key.Get();
    data.requiredLevelText = "PLAYER_LEVEL_REQUIREMENT"_key;
    data.needLine = false;
    data.isForcedLocked = false;
    _objectiveListWidget->SetObjective(index, data, {this, &Self::CollectReward}, {}, {this, &Self::OnLockClicked});
}

// The number is used as a row's position. For an event it goes out unchanged, while for PvP it
// picks the rank whose milestoneReward is sent, so the ranks must still be in the order that the
// rows were built from.
void MilestoneRewardsPopup::CollectReward(uint32_t rewardId)
{
    switch (teamDeploymentModel->CurrentGameMode()) {
    case GameMode::EVENT:
        DispatchTessel(
            this, New<EventClaimRewardEvent>(EventClaimRewardEvent::EVENT_CLAIM_REWARD, static_cast<int>(rewardId)));
        break;
    case GameMode::PVP:
        DispatchTessel(this, New<ClaimPvpMilestoneRewardEvent>(ClaimPvpMilestoneRewardEvent::PVP_MILESTONE_COLLECT,
                                                               At(_pvpModel->ranks, rewardId)->milestoneReward));
        break;
    default:
        break;
    }
}

void MilestoneRewardsPopup::OnLockClicked(Handle<SceneObject> anchor)
{
    ShowLockedStepText(anchor);
}

} // namespace Halberd
