/*
 * Shows the title, description and possible rewards of the event in the current battle context.
 * OnCustomTesselReady fetches the models, which RefreshAll needs before it can run. RefreshAll
 * sets the texts on each call but rebuilds the reward tiles only when the event has changed. The
 * tiles are created from a template and remembered, so that the next rebuild can destroy them.
 */
#include "game/ui/events/EventInfoView.h"

#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameParts.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/CraftableItemStateEnum.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/items/ItemTileConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/helpers/items/LootTableHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/events/CampaignInfoPopup.h"
#include "game/ui/items/ItemTileWidget.h"

namespace Halberd {

void EventInfoView::Describe(TypeBuilder<EventInfoView>& type)
{
    type.Field("title", &Self::_title).Required();
    type.Field("description", &Self::_description).Required();
    type.Field("rewardTileTemplate", &Self::_rewardTileTemplate).Required();
    type.Field("possibleRewardsLayout", &Self::_possibleRewardsLayout).Required();
    type.Method("RefreshAll", &Self::RefreshAll);
}

void EventInfoView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _itemModel = GetModel<ItemsConfigModel>();
    _gearsConfigModel = GetModel<GearsConfigModel>();
    _eventModel = GetTesselModel<EventModel>(this);
    _lootTableModel = GetModel<LootTablesConfigModel>();
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
}

void EventInfoView::RefreshAll()
{
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (!context) {
        LiveLogger::LogError("Cannot refresh EventInfoView due to null battle context");
        return;
    }
    // A context without an event, or with an id the model does not know, leaves the view as it
    // was, without a log entry.
    const EventConfig* event =
        context->eventId ? _eventModel->idToEventConfig.GetOr(*context->eventId, nullptr).Get() : nullptr;
    if (!event) {
        return;
    }
    _title->SetText(Localization::GetReadable(event->inGameTitle));
    _description->SetText(Localization::GetReadable(event->inGameDescription));
    // Calls for events 12, 12 and 30 in a row build the tiles twice, for the first and the third.
    // A change in the rewards of the same event is therefore not picked up here.
    if (event->eventId != _lastEventConfigId) {
        _lastEventConfigId = event->eventId;
        RefreshPossibleRewardList(*event);
    }
}

void EventInfoView::RefreshPossibleRewardList(const EventConfig& event)
{
    // Handles that no longer point to a tile are skipped. The list is cleared afterwards so that
    // it holds only tiles of the current event.
    for (const Handle<ItemTileWidget>& tile : _possibleRewardsTiles) {
        if (tile) {
            tile->Owner().Destroy();
        }
    }
    _possibleRewardsTiles.clear();
    _possibleLootTableIds.clear();
    // Uses the same tables as the info popup, and drops those the configuration lacks before the
    // merge.
    for (const uint32_t tableId : CampaignInfoPopup::PossibleLootTableIds(event, *_eventModel)) {
        if (_lootTableModel->FindTable(tableId)) {
            _possibleLootTableIds.push_back(tableId);
        }
    }
    const std::vector<Ref<LootReward>> rewards =
        LootTableHelper::MergeLootTables(_possibleLootTableIds, *_lootTableModel, *_itemModel, *_gearsConfigModel);
    // Tiles follow the order of the merge; unlike in the popup, there is no sorting afterwards.
    for (const Ref<LootReward>& reward : rewards) {
        const Ref<ItemConfig>* item = _itemModel->itemsById.Find(reward->itemId);
        // A reward whose id is not among the items gets no tile, and the next one takes its place
        // in the layout.
        if (!item) {
            continue;
        }
        SceneObject& tileObject = Instantiate(*_rewardTileTemplate, _possibleRewardsLayout.Get());
        ItemTileWidget& tile = tileObject.RequireComponent<ItemTileWidget>();
        Ref<Sprite> icon = Assets().Load<Sprite>((*item)->iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
        // Equal quantities such as 3 and 3 show as one number, while 2 and 6 show as a range.
        if (reward->minQuantity == reward->maxQuantity) {
            tile.SetItemTile(std::move(icon), reward->maxQuantity, reward->itemId, ItemTileStyleEnum::NAKED, true);
        } else {
            tile.SetItemTile(std::move(icon), reward->minQuantity, reward->maxQuantity, reward->itemId,
                             ItemTileStyleEnum::QUANTITY_PROBA, CraftableItemStateEnum::NULL_STATE, true);
        }
        // Kept so that the next rebuild can destroy this tile; without it, old rewards would stay
        // in the layout beside the new ones.
        _possibleRewardsTiles.push_back(&tile);
    }
}

} // namespace Halberd
