#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class CustomText;
class FillAmountMotionTween;
class PlayerPortraitWidget;

/// The player's portrait and the experience that a campaign victory brought, filling the bar from before to after.
class PveVictoryRecapWidget final : public Component
{
    DECLARE_TYPE(PveVictoryRecapWidget, Component);

public:
    static void Describe(TypeBuilder<PveVictoryRecapWidget>& type);

    /// A goal of 0 shows a full bar.
    void SetPveVictoryRecapInfos(const std::string& playerId, Ref<Sprite> playerPortrait, Ref<Sprite> rankOutline,
                                 Ref<Sprite> rankIcon, int level, int newLevel, int currentPlayerExp, int goalPlayerExp,
                                 int expWon, Ref<Sprite> playerExpIcon);

private:
    Handle<PlayerPortraitWidget> _playerPortrait;

    Handle<CustomText> _currentPlayerExp;
    Handle<CustomText> _goalPlayerExp;
    Handle<CustomText> _expWon;
    Handle<Image> _playerExpProgressBar;
    Handle<FillAmountMotionTween> _playerExpAnim;
    Handle<FillAmountMotionTween> _playerExpNewAcquiredAnim;
    Handle<Image> _playerExpIcon;
};

} // namespace Halberd
