#pragma once

#include "engine/ui/text/TextReadings.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"

#include <vector>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class CustomText;
class ItemPoolWidget;

/// A tier of a leaderboard's rewards: its name with the places it covers, a description and the rewards. The tier the
/// player stands in has the accent's background.
class LeaderboardRewardLineWidget final : public Component
{
    DECLARE_TYPE(LeaderboardRewardLineWidget, Component);

public:
    static void Describe(TypeBuilder<LeaderboardRewardLineWidget>& type);

    /// The place that a tier without end has as its last.
    static constexpr int OPEN_END = std::numeric_limits<int>::min();

    /// "Gold II", "Gold II 1", "Gold II 2 - 10" or "Gold II 11+": the name alone for a start of 0.
    static ReadableText LineName(const ReadableText& name, int startingPosition, int endingPosition);

    void Initialize();
    void SetContent(bool isMe, Ref<Sprite> iconSprite, const ReadableText& name, const ReadableText& description,
                    int startingPosition, int endingPosition, const std::vector<Ref<Sprite>>& rewardSprites,
                    const std::vector<int>& rewardMaxQuantities, const std::vector<uint32_t>& itemIds);
    void HideIcon(bool isHidden);
    void RefreshRewards(const std::vector<Ref<Sprite>>& rewardSprites, const std::vector<int>& rewardMaxQuantities,
                        const std::vector<uint32_t>& itemIds);

private:
    Handle<Image> _backgroundImage;
    Handle<Image> _iconImage;
    Handle<CustomText> _nameText;
    Handle<CustomText> _description;
    Handle<ItemPoolWidget> _rewardPool;
    Ref<Sprite> _currentBackgroundSprite;
    Ref<Sprite> _normalBackgroundSprite;
};

class LeaderboardRewardLinePoolWidget final : public TilePoolWidget<LeaderboardRewardLineWidget>
{
    DECLARE_TYPE(LeaderboardRewardLinePoolWidget, TilePoolWidget);
};

} // namespace Halberd
