/*
 * Fills the recap of a campaign victory in a single call: the portrait, the experience texts and a
 * bar that grows by the experience just won. The current experience passed in already includes the
 * gain, so the bar's starting point is found by subtracting it. Each call rewrites the texts and
 * plays both tweens again.
 */
#include "game/ui/results/PveVictoryRecapWidget.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/motion/tweens/ValueTweens.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/profile/PlayerPortraitWidget.h"

namespace Halberd {
namespace {

float Fraction(int value, int goal)
{
    // The cast keeps the division from being done on integers, which would turn 150 of 600 into 0
    // instead of 0.25. A goal of 0 or less never reaches the division.
    return goal > 0 ? static_cast<float>(value) / static_cast<float>(goal) : 1.0f;
}

} // namespace

void PveVictoryRecapWidget::Describe(TypeBuilder<PveVictoryRecapWidget>& type)
{
    type.Field("playerPortrait", &Self::_playerPortrait).Required();
    type.Field("currentPlayerExp", &Self::_currentPlayerExp).Required();
    type.Field("goalPlayerExp", &Self::_goalPlayerExp).Required();
    type.Field("expWon", &Self::_expWon).Required();
    type.Field("playerExpProgressBar", &Self::_playerExpProgressBar).Required();
    type.Field("playerExpAnim", &Self::_playerExpAnim).Required();
    type.Field("playerExpNewAcquiredAnim", &Self::_playerExpNewAcquiredAnim).Required();
    type.Field("playerExpIcon", &Self::_playerExpIcon).Required();
}

void PveVictoryRecapWidget::SetPveVictoryRecapInfos(const std::string& playerId, Ref<Sprite> playerPortrait,
                                                    Ref<Sprite> rankOutline, Ref<Sprite> rankIcon, int level,
                                                    int newLevel, int currentPlayerExp, int goalPlayerExp, int expWon,
                                                    Ref<Sprite> playerExpIcon)
{
    _playerPortrait->SetPlayerPortrait(playerId, std::move(playerPortrait), std::move(rankOutline), std::move(rankIcon),
                                       level, newLevel, /*enableButton=*/true);
    _playerExpIcon->SetSprite(std::move(playerExpIcon));

    _expWon->SetText("+" + StringFormatHelper::ToThousandSeparatorFormat(expWon));
    _currentPlayerExp->SetText(StringFormatHelper::ToThousandSeparatorFormat(currentPlayerExp));
    _goalPlayerExp->SetText("/" + StringFormatHelper::ToThousandSeparatorFormat(goalPlayerExp));

    // With 300 experience now, 100 of it won, and a goal of 400, the bar runs from 0.5 to 0.75.
    const float before = Fraction(currentPlayerExp - expWon, goalPlayerExp);
    const float after = Fraction(currentPlayerExp, goalPlayerExp);
    // The bar takes its starting fill at once, so the fill of an earlier call does not linger
    // until the tweens move it.
    _playerExpProgressBar->SetFillAmount(before);
    for (FillAmountMotionTween* tween : {_playerExpNewAcquiredAnim.Get(), _playerExpAnim.Get()}) {
        tween->from = before;
        tween->to = after;
        tween->PlayForward();
    }
}

} // namespace Halberd
