/*
 * Declares a component that keeps a list of rewards and shows it through a tile pool, with one
 * motion for the tiles and one for the widget.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/data/items/ItemTileConfig.h"

namespace Halberd {

class BasicItemPoolWidget;
class ItemsConfigModel;
class LootReward;
class MotionGroup;
class MotionSequenceWithEqualDelay;

/// A row of reward tiles that come into view one after another.
class RewardsWidget final : public Component
{
    DECLARE_TYPE(RewardsWidget, Component);

public:
    static void Describe(TypeBuilder<RewardsWidget>& type);

    // Must run before either Setup, which needs this model to find the items.
    void Initialize(ItemsConfigModel& itemsModel);
    /// Each at its highest quantity.
    void Setup(const std::vector<Ref<LootReward>>& lootRewards);
    void Setup(std::vector<ItemTileConfig> rewards);
    void PlayAnimation();

    MotionSequenceWithEqualDelay& rewardsMotionSequence() const;
    MotionGroup& widgetAnimation() const;

private:
    void Fill();

    Handle<BasicItemPoolWidget> _itemTilePool;
    Handle<MotionSequenceWithEqualDelay> _rewardsMotionSequence;
    Handle<MotionGroup> _widgetAnimation;
    Handle<ItemsConfigModel> _itemsModel;
    // Replaced as a whole by each Setup, then read by Fill.
    std::vector<ItemTileConfig> _rewards;
};

} // namespace Halberd
