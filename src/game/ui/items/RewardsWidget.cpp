/*
 * Turns a list of rewards into pooled item tiles and prepares the motions that reveal them.
 * Initialize must come first, since Fill looks items up in the model it stores and uses the
 * motions it prepares. Both Setup forms end in Fill, which leaves the widget's animation reset for
 * PlayAnimation to start.
 */
#include "game/ui/items/RewardsWidget.h"

#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/loot/LootReward.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/motion/MotionSequenceWithEqualDelay.h"
#include "game/ui/items/ItemPoolWidget.h"

namespace Halberd {

void RewardsWidget::Describe(TypeBuilder<RewardsWidget>& type)
{
    type.Field("itemTilePool", &Self::_itemTilePool).Required();
    type.Field("rewardsMotionSequence", &Self::_rewardsMotionSequence).Required();
    type.Field("widgetAnimation", &Self::_widgetAnimation).Required();
}

void RewardsWidget::Initialize(ItemsConfigModel& itemsModel)
{
    _itemsModel = &itemsModel;
    _rewardsMotionSequence->InitClipCollection();
    _widgetAnimation->InitClipCollection();
}

void RewardsWidget::Setup(const std::vector<Ref<LootReward>>& lootRewards)
{
    std::vector<ItemTileConfig> rewards;
    for (const Ref<LootReward>& reward : lootRewards) {
        // Flags of 0 name no quantity format; the one-quantity SetItemTile that Fill calls does
        // not need one.
        rewards.push_back({.itemId = reward->itemId, .quantity = reward->maxQuantity, .styleFlags = 0});
    }
    Setup(std::move(rewards));
}

void RewardsWidget::Setup(std::vector<ItemTileConfig> rewards)
{
    _rewards = std::move(rewards);
    Fill();
}

/// An item that the configuration does not know keeps its place, with the generic icon.
void RewardsWidget::Fill()
{
    MotionSequenceWithEqualDelay::Clips clips;
    for (int index = 0; index < std::ssize(_rewards); ++index) {
        const ItemTileConfig& reward = _rewards[index];
        const Ref<ItemConfig> item = _itemsModel->itemsById.GetOr(reward.itemId, nullptr);
        if (!item) {
            LiveLogger::LogWarning(fmt::format("No item {} for a reward tile", reward.itemId));
        }
        // The fallback serves twice: as the path of an unknown item, and below as the replacement
        // when a known item's own sprite does not load.
        const std::string iconPath =
            item ? item->iconPath : std::string(AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
        Ref<Sprite> icon =
            GameAccessor::Assets().Load<Sprite>(iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
        ItemTileWidget& tile = _itemTilePool->GetTile(index);
        tile.SetItemTile(std::move(icon), reward.quantity, reward.itemId, reward.styleFlags, true);
        // A tile without a motion group is still filled, but has no part in the sequence.
        if (tile.motionGroup) {
            clips.emplace_back(tile.motionGroup);
        }
    }
    // Tells the pool how many tiles this fill used, which is 0 for an empty list.
    _itemTilePool->EndOfRefresh(static_cast<int>(_rewards.size()));
    // Rebuilt after the loop, once the clips of this fill's tiles are all gathered in reward
    // order.
    _rewardsMotionSequence->RebuildSequence(clips, true);
    _widgetAnimation->ResetClip(true);
}

void RewardsWidget::PlayAnimation()
{
    _widgetAnimation->PlayForward();
}

MotionSequenceWithEqualDelay& RewardsWidget::rewardsMotionSequence() const
{
    return *_rewardsMotionSequence;
}

MotionGroup& RewardsWidget::widgetAnimation() const
{
    return *_widgetAnimation;
}

} // namespace Halberd
