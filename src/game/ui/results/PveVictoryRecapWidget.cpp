#include "game/ui/results/PveVictoryRecapWidget.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/ui/motion/tweens/ValueTweens.h"
#include "game/ui/toolkit/text/CustomText.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

float Fraction(int value, int goal)
{
    return goal > 0 ? static_cast<float>(value) / static_cast<float>(goal) : 1.0f;
}

void ShowSprite(Image& image, Ref<Sprite> sprite)
{
    image.Owner().SetActive(sprite != nullptr);
    image.SetSprite(std::move(sprite));
}

} // namespace

void PveVictoryRecapWidget::Describe(TypeBuilder<PveVictoryRecapWidget>& type)
{
    type.Field("portraitImage", &Self::_portraitImage).Required();
    type.Field("portraitOutline", &Self::_portraitOutline).Required();
    type.Field("portraitRankIcon", &Self::_portraitRankIcon).Required();
    type.Field("portraitLevel", &Self::_portraitLevel).Required();
    type.Field("currentPlayerExp", &Self::_currentPlayerExp).Required();
    type.Field("goalPlayerExp", &Self::_goalPlayerExp).Required();
    type.Field("expWon", &Self::_expWon).Required();
    type.Field("playerExpProgressBar", &Self::_playerExpProgressBar).Required();
    type.Field("playerExpAnim", &Self::_playerExpAnim).Required();
    type.Field("playerExpNewAcquiredAnim", &Self::_playerExpNewAcquiredAnim).Required();
    type.Field("playerExpIcon", &Self::_playerExpIcon).Required();
}

void PveVictoryRecapWidget::SetPveVictoryRecapInfos(const std::string&, Ref<Sprite> playerPortrait,
                                                    Ref<Sprite> rankOutline, Ref<Sprite> rankIcon, int level,
                                                    int newLevel, int currentPlayerExp, int goalPlayerExp, int expWon,
                                                    Ref<Sprite> playerExpIcon)
{
    SetPlayerPortrait(std::move(playerPortrait), std::move(rankOutline), std::move(rankIcon), level, newLevel);
    _playerExpIcon->SetSprite(std::move(playerExpIcon));

    _expWon->SetText(fmt::format("+{}", expWon));
    _currentPlayerExp->SetText(fmt::format("{}", currentPlayerExp));
    _goalPlayerExp->SetText(fmt::format("/{}", goalPlayerExp));

    const float before = Fraction(currentPlayerExp - expWon, goalPlayerExp);
    const float after = Fraction(currentPlayerExp, goalPlayerExp);
    _playerExpProgressBar->SetFillAmount(before);
    for (FillAmountMotionTween* tween : {_playerExpNewAcquiredAnim.Get(), _playerExpAnim.Get()}) {
        tween->from = before;
        tween->to = after;
        tween->PlayForward();
    }
}

void PveVictoryRecapWidget::SetPlayerPortrait(Ref<Sprite> playerPortrait, Ref<Sprite> rankOutline, Ref<Sprite> rankIcon,
                                              int level, int newLevel)
{
    _portraitImage->SetSprite(std::move(playerPortrait));
    ShowSprite(*_portraitOutline, std::move(rankOutline));
    ShowSprite(*_portraitRankIcon, std::move(rankIcon));
    _portraitLevel->SetText(fmt::format("{}", newLevel > 0 ? newLevel : level));
}

} // namespace Halberd
