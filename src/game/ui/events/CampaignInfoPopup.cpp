#include "game/ui/events/CampaignInfoPopup.h"

#include "base/tasks/Task.h"
#include "base/tasks/Waits.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/items/ItemTileConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/items/LootTableHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/sheets/ItemSheets.h"
#include "game/ui/campaigns/GatingPanelView.h"
#include "game/ui/items/ItemPoolWidget.h"
#include "game/ui/items/ItemTileWidget.h"
#include "game/ui/toolkit/sections/HeaderWidgets.h"
#include "game/ui/toolkit/text/CustomText.h"

namespace Halberd {

void CampaignInfoPopup::Describe(TypeBuilder<CampaignInfoPopup>& type)
{
    type.Field("header", &Self::_header).Required();
    type.Field("rewardPool", &Self::_rewardPool).Required();
    type.Field("illustration", &Self::_illustration).Required();
    type.Field("description", &Self::_description).Required();
    type.Field("gatingPanel", &Self::_gatingPanel).Required();
}

std::vector<uint32_t> CampaignInfoPopup::PossibleLootTableIds(const EventConfig& event, const EventModel& events)
{
    std::vector<uint32_t> tableIds;
    for (const EventLeaderboardRewardConfig& rank : event.eventLeaderboardRewardConfigs) {
        tableIds.push_back(rank.rewardId);
    }
    for (const EventStepRewardConfig& step : event.eventStepRewardConfigs) {
        tableIds.push_back(step.rewardId);
    }
    for (const uint32_t missionId : event.missionIds) {
        if (const EventMissionConfig* mission = events.idToMissionConfig.GetOr(missionId, nullptr).Get()) {
            tableIds.push_back(mission->rewardId);
        }
    }
    return tableIds;
}

void CampaignInfoPopup::Initialize()
{
    Super::Initialize();
    _lootTableModel = GetModel<LootTablesConfigModel>();
    _itemsModel = GetModel<ItemsConfigModel>();
    _gearsConfigModel = GetModel<GearsConfigModel>();
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _eventModel = GetTesselModel<EventModel>(this);
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (context && context->eventId) {
        _eventConfig = _eventModel->idToEventConfig.GetOr(*context->eventId, nullptr);
    }
    if (!_eventConfig) {
        LiveLogger::LogError("Cannot display event info as there is no event current config");
        return;
    }
    StartRoutine(RefreshAfterFrame());
}

Task<> CampaignInfoPopup::RefreshAfterFrame()
{
    co_await EndOfFrame();
    RefreshHeader();
    RefreshImage();
    RefreshDescription();
    RefreshRewards();
    SetGatingConfigs();
}

void CampaignInfoPopup::RefreshHeader()
{
    _header->SetHeader(Localization::Get(_eventConfig->inGameTitle), Localization::Get(_eventConfig->inGameSubtitle));
}

void CampaignInfoPopup::RefreshImage()
{
    _illustration->SetSprite(
        _eventConfig->tileBackground.empty() ? nullptr : Assets().Load<Sprite>(_eventConfig->tileBackground));
}

void CampaignInfoPopup::RefreshDescription()
{
    _description->SetText(Localization::Get(_eventConfig->inGameDescription));
}

/// Each item once, spanning its quantities in every table; a table that the configuration lacks gives nothing.
void CampaignInfoPopup::RefreshRewards()
{
    std::vector<uint32_t> tableIds;
    for (const uint32_t tableId : PossibleLootTableIds(*_eventConfig, *_eventModel)) {
        if (_lootTableModel->FindTable(tableId)) {
            tableIds.push_back(tableId);
        }
    }
    _possibleRewards = LootTableHelper::MergeLootTables(tableIds, *_lootTableModel, *_itemsModel, *_gearsConfigModel);
    int used = 0;
    for (const Ref<LootReward>& reward : _possibleRewards) {
        const Ref<ItemConfig> item = ItemHelper::GetItem(reward->itemId, *_itemsModel, *_gearsConfigModel);
        if (!item) {
            continue;
        }
        ItemTileWidget& tile = _rewardPool->GetTile(used++);
        Ref<Sprite> icon = Assets().Load<Sprite>(item->iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
        if (reward->special == LootTableHelper::FIRST_DROP) {
            tile.SetItemTile(std::move(icon), reward->maxQuantity, reward->itemId, ItemTileStyleEnum::IS_FIRST_CLEAR,
                             true);
        } else if (reward->minQuantity == reward->maxQuantity) {
            tile.SetItemTile(std::move(icon), reward->maxQuantity, reward->itemId, ItemTileStyleEnum::NAKED, true);
        } else {
            tile.SetItemTileWithRange(std::move(icon), reward->minQuantity, reward->maxQuantity, reward->itemId,
                                      ItemTileStyleEnum::QUANTITY_PROBA, true);
        }
    }
    _rewardPool->EndOfRefresh(used);
}

void CampaignInfoPopup::SetGatingConfigs()
{
    if (!_eventConfig->missionIds.empty()) {
        _gatingPanel->DisplayPanelEvenIfEmpty();
    }
}

} // namespace Halberd
