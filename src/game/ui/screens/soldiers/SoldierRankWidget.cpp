/*
 * Shows a rank from 0 to 10 on five star slots. Up to rank 5 the slots are filled or dimmed; above
 * it, enhanced stars made from a template replace slots from the left. SetRank drives everything
 * and must run before getRankTransform, since it looks up the slot images on its first call. The
 * enhanced stars are kept between calls, and only the difference is created or destroyed.
 */
#include "game/ui/screens/soldiers/SoldierRankWidget.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/ui/CustomColorHelper.h"

#include <algorithm>

namespace Halberd {

void SoldierRankWidget::Describe(TypeBuilder<SoldierRankWidget>& type)
{
    type.Field("unlockedRankIcon", &Self::unlockedRankIcon);
    type.Field("lockedRankIcon", &Self::lockedRankIcon);
    type.Field("enhancedStarTemplate", &Self::enhancedStarTemplate);
}

SoldierRankWidget::SoldierRankWidget()
    : _oneToFiveColorUnlocked(CustomColorHelper::PUR_WHITE),
      _oneToFiveColorLocked(CustomColorHelper::LOCKED_BLUE_02),
      _oneToFiveColorLockedSameRank(CustomColorHelper::PUR_BLACK_ALPHA_03),
      _sixToTenColorLocked(CustomColorHelper::PUR_WHITE)
{
}

void SoldierRankWidget::SetRank(bool isUnlocked, int rank)
{
    _rank = rank;
    // Done once, before a slot is hidden or an enhanced star is added: the lookup skips inactive
    // images and would also find those of new stars.
    if (!_rankIconImages.front()) {
        TakeStarImages();
    }
    const int enhanced = rank - NUMBER_STARS;
    if (!_extraStars.empty() && enhanced < std::ssize(_extraStars)) {
        DeleteUnusedStars(rank);
    }
    for (int i = 0; i < NUMBER_STARS; ++i) {
        Image* star = _rankIconImages[i].Get();
        if (!star) {
            continue;
        }
        // A higher rank set earlier may have hidden this slot.
        star->Owner().SetActive(true);
        // Rank 7 gives enhanced = 2: slots 0 and 1 give way to enhanced stars, and slots 2 to 4
        // show the unlocked icon. Rank 3 fills slots 0 to 2 and leaves 3 and 4 faint. Above rank 5
        // isUnlocked has no effect.
        if (rank > NUMBER_STARS && i < enhanced) {
            EnsureEnhancedStar(i);
            star->Owner().SetActive(false);
        } else if (rank > NUMBER_STARS) {
            star->SetSprite(unlockedRankIcon);
            star->SetColor(_sixToTenColorLocked);
        } else if (i < rank) {
            star->SetSprite(isUnlocked ? unlockedRankIcon : lockedRankIcon);
            star->SetColor(isUnlocked ? _oneToFiveColorUnlocked : _oneToFiveColorLocked);
        } else {
            star->SetSprite(lockedRankIcon);
            star->SetColor(_oneToFiveColorLockedSameRank);
        }
    }
}

RectTransform& SoldierRankWidget::getRankTransform(int rank) const
{
    // Rank 5 maps to slot 4 and rank 6 to slot 0 again. The rank must be at least 1.
    return _rankIconImages[(rank - 1) % NUMBER_STARS]->GetRectTransform();
}

void SoldierRankWidget::DeleteUnusedStars(int rank)
{
    // Clamped before the cast: rank 3 gives -2, which as a size_t would be huge and keep every
    // star.
    const size_t kept = static_cast<size_t>(std::max(rank - NUMBER_STARS, 0));
    while (_extraStars.size() > kept) {
        if (_extraStars.back()) {
            _extraStars.back()->Destroy();
        }
        _extraStars.pop_back();
    }
}

/// The five slots are the active images of the widget and its children, in hierarchy order.
void SoldierRankWidget::TakeStarImages()
{
    size_t slot = 0;
    for (Image* image : Owner().GetComponentsInChildren<Image>()) {
        if (slot < _rankIconImages.size()) {
            _rankIconImages[slot++] = image;
        }
    }
}

void SoldierRankWidget::EnsureEnhancedStar(int position)
{
    // SetRank asks for positions in rising order, so the list's size tells which ones already
    // exist.
    if (position < std::ssize(_extraStars) || !enhancedStarTemplate) {
        return;
    }
    SceneObject& star = Instantiate(*enhancedStarTemplate, &Owner());
    // Placed ahead of the plain stars in the hierarchy.
    star.SetSiblingIndex(0);
    _extraStars.push_back(&star);
}

} // namespace Halberd
