/*
 * Draws a campaign popup in a fixed sequence whose content comes from a subclass. Initialize
 * fetches the models and starts RefreshAll, a routine that waits for the end of the frame and then
 * fills header, image, description, rewards and gating in turn. The subclass supplies the texts
 * and fills the shared _possibleRewards list, which is sorted here and mapped to pooled tiles.
 * Whatever the overrides read must be in place before the subclass calls this Initialize.
 */
#include "game/ui/events/AbstractCampaignInfoPopup.h"

#include "base/tasks/Waits.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/items/ItemTileConfig.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/items/LootTableHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/events/CampaignInfoPopup.h"
#include "game/ui/items/ItemPoolWidget.h"
#include "game/ui/items/ItemTileWidget.h"

#include <algorithm>

namespace Halberd {

template <class T>
void AbstractCampaignInfoPopup<T>::Describe(TypeBuilder<AbstractCampaignInfoPopup>& type)
{
    type.Field("header", &AbstractCampaignInfoPopup::_header).Required();
    type.Field("rewardPool", &AbstractCampaignInfoPopup::_rewardPool).Required();
    type.Field("illustration", &AbstractCampaignInfoPopup::_illustration).Required();
    type.Field("description", &AbstractCampaignInfoPopup::_description).Required();
}

template <class T>
void AbstractCampaignInfoPopup<T>::Initialize()
{
    Super::Initialize();
    _itemsModel = this->template GetModel<ItemsConfigModel>();
    _gearsConfigModel = this->template GetModel<GearsConfigModel>();
    _lootTableModel = this->template GetModel<LootTablesConfigModel>();
    _soldiersModel = this->template GetModel<SoldiersConfigModel>();
    teamDeploymentModel = this->template GetModel<TeamDeploymentModel>();
    _guildModel = this->template GetModel<GuildModel>();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    this->StartRoutine(RefreshAll());
}

template <class T>
Task<> AbstractCampaignInfoPopup<T>::RefreshAll()
{
    // Drawing is put off to the end of the frame, so the overrides called below run after the
    // whole chain of Initialize calls.
    co_await EndOfFrame();
    RefreshHeader();
    RefreshImage();
    RefreshDescription();
    RefreshRewards();
    SetGatingConfigs();
}

template <class T>
void AbstractCampaignInfoPopup<T>::RefreshHeader()
{
    _header->SetHeader(GetTitle(), GetSubTitle());
}

/// One tile per reward of a known item, in the order of SortRewards: a first drop without its quantity, one quantity,
/// or the range of quantities.
template <class T>
void AbstractCampaignInfoPopup<T>::RefreshRewards()
{
    SetLootRewards();
    // SortRewards is negative when x goes first. Rewards that compare as equal keep the order
    // SetLootRewards gave them.
    std::ranges::stable_sort(_possibleRewards, [&](const Ref<LootReward>& x, const Ref<LootReward>& y) {
        return LootTableHelper::SortRewards(*x, *y, *_itemsModel, *_gearsConfigModel) < 0;
    });
    // Counts tiles, not rewards: an unknown item takes no tile and leaves no gap. With three
    // rewards of which the second is unknown, the first and third get tiles 0 and 1.
    int used = 0;
    for (const Ref<LootReward>& reward : _possibleRewards) {
        const Ref<ItemConfig> item = ItemHelper::GetItem(reward->itemId, *_itemsModel, *_gearsConfigModel);
        if (!item) {
            LiveLogger::LogWarning("Missing item " + std::to_string(reward->itemId));
            continue;
        }
        ItemTileWidget& tile = _rewardPool->GetTile(used++);
        Ref<Sprite> icon =
            this->Assets().template Load<Sprite>(item->iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
        // Tested first, so a first drop gets the first-clear style even when its quantities
        // differ. Otherwise quantities 5 and 5 show as a plain 5, and 2 and 6 as a range.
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

// The member templates are defined in this source file and the header declares this instantiation
// extern, so another subclass needs its own pair of lines or it will not link.
template class AbstractCampaignInfoPopup<CampaignInfoPopup>;

} // namespace Halberd
