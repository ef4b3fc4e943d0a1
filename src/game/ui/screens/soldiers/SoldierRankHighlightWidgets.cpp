/*
 * Three widgets for showing a soldier's change of rank. SoldierRankHighlightedWidget enlarges one
 * star and keeps a glow on it, and RankUpSoldierPortraitWidget wraps it together with a portrait
 * and a faction image. In both, the rank is set first and the highlight second, because setting
 * the rank clears the highlight. MotionRankIconWidget works apart from them: it swaps a single
 * star for an enhanced one, timed against an animator state.
 */
#include "game/ui/screens/soldiers/SoldierRankHighlightWidgets.h"

#include "base/log/Console.h"
#include "base/tasks/Waits.h"
#include "engine/animation/animator/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/ui/screens/soldiers/SoldierRankWidget.h"

namespace Halberd {
namespace {

constexpr Vector3 HIGHLIGHT_SCALE{1.1f, 1.1f, 0};
constexpr Vector3 PLAIN_SCALE{1, 1, 0};

} // namespace

void SoldierRankHighlightedWidget::Describe(TypeBuilder<SoldierRankHighlightedWidget>& type)
{
    type.Field("soldierRank", &Self::_soldierRank).Required();
    type.Field("glow", &Self::_glow).Required();
}

void SoldierRankHighlightedWidget::SetRank(bool isUnlocked, int rank)
{
    // Has to come before the loop below, because the first call fills the star slots that
    // getRankTransform reads.
    _soldierRank->SetRank(isUnlocked, rank);
    _highlightedRank = 0;
    _glow->Owner().SetActive(false);
    // Ranks count from 1, so 1 to 5 reach each of the five slots once and undo an earlier
    // enlargement.
    for (int star = 1; star <= SoldierRankWidget::NUMBER_STARS; ++star) {
        _soldierRank->getRankTransform(star).Owner().transform.SetLocalScale(PLAIN_SCALE);
    }
}

void SoldierRankHighlightedWidget::HighlightRank(int highlightedRank)
{
    // From now on OnLateUpdate copies this star's position to the glow, until SetRank puts the
    // value back to 0. The rank must be at least 1; 7 picks the second slot, as (7 - 1) % 5 is 1.
    // A star enlarged earlier keeps its size unless SetRank runs in between.
    _highlightedRank = highlightedRank;
    SceneObject& star = _soldierRank->getRankTransform(highlightedRank).Owner();
    star.transform.SetLocalScale(HIGHLIGHT_SCALE);
    SceneObject& glow = _glow->Owner();
    glow.transform.SetLocalScale(star.transform.LocalScale());
    glow.transform.SetLocalPosition(star.transform.LocalPosition());
    _glow->SetColor(CustomColorHelper::STAR_BLUE_FX);
    glow.transform.SetLocalScale(HIGHLIGHT_SCALE);
    glow.SetActive(true);
}

void SoldierRankHighlightedWidget::OnLateUpdate()
{
    // A popup highlights before it shows, when its stars are not laid out yet: the glow follows the star to its place.
    if (_highlightedRank > 0) {
        _glow->Owner().transform.SetLocalPosition(
            _soldierRank->getRankTransform(_highlightedRank).Owner().transform.LocalPosition());
    }
}

void RankUpSoldierPortraitWidget::Describe(TypeBuilder<RankUpSoldierPortraitWidget>& type)
{
    type.Field("portrait", &Self::_portrait).Required();
    type.Field("faction", &Self::_faction).Required();
    type.Field("rankWidget", &Self::_rankWidget).Required();
}

void RankUpSoldierPortraitWidget::SetSoldierPortrait(Ref<Sprite> portrait, Ref<Sprite> faction, int rank)
{
    _portrait->SetSprite(std::move(portrait));
    _faction->SetSprite(std::move(faction));
    _rankWidget->SetRank(true, rank);
}

void RankUpSoldierPortraitWidget::HighllightRank(int highlightRank)
{
    _rankWidget->HighlightRank(highlightRank);
}

void MotionRankIconWidget::Describe(TypeBuilder<MotionRankIconWidget>& type)
{
    type.Field("unlockedRankIcon", &Self::unlockedRankIcon).Required();
    type.Field("lockedRankIcon", &Self::lockedRankIcon).Required();
    type.Field("animator", &Self::animator).Required();
    type.Field("smokeParticle", &Self::smokeParticle);
    type.Field("enhancedStarSceneObject", &Self::enhancedStarSceneObject).Required();
    type.Field("rankIconImage", &Self::rankIconImage).Required();
}

void MotionRankIconWidget::SetStarUnlocked(bool isUnlocked)
{
    rankIconImage->SetSprite(isUnlocked ? unlockedRankIcon : lockedRankIcon);
    rankIconImage->SetColor(isUnlocked ? CustomColorHelper::PUR_WHITE : CustomColorHelper::LOCKED_BLUE_01);
    // Together with hiding the enhanced star, this takes back the exchange made by
    // StartColorSwapMotion, so the widget can be used again.
    rankIconImage->SetEnabled(true);
    enhancedStarSceneObject->SetActive(false);
}

Task<> MotionRankIconWidget::StartColorSwapMotion()
{
    animator->SetEnabled(true);
    // The last argument is the normalized time: 0 starts the state from its beginning, even if it
    // is already playing.
    animator->Play(COLOR_SWAP_STATE, 0, 0.0f);
    Console::Log("ColorSwap Motion Played");
    co_await WaitSeconds(SWAP_DELAY);
    // The plain icon goes in the same step as the enhanced star appears, so the two do not
    // overlap.
    rankIconImage->SetEnabled(false);
    enhancedStarSceneObject->SetActive(true);
    if (smokeParticle) {
        smokeParticle->SetActive(true);
        if (auto* particles = smokeParticle->GetComponent<ParticleSystem>()) {
            particles->Play();
        }
    }
}

Task<> MotionRankIconWidget::StopColorSwapMotion()
{
    animator->SetEnabled(true);
    // Normalized time 1 jumps to the end of the state. The animator applies that pose when it next
    // updates, hence the wait of one frame before it is disabled; disabled at once, it would leave
    // the star in its earlier pose.
    animator->Play(COLOR_SWAP_STATE, 0, 1.0f);
    if (smokeParticle) {
        smokeParticle->SetActive(false);
    }
    co_await NextFrame();
    animator->SetEnabled(false);
}

} // namespace Halberd
