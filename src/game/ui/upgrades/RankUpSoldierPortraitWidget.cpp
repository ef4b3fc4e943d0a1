/*
 * Passes the given sprites and rank on to the portrait's images and stars, and moves one halo
 * object from star to star instead of keeping one for each.
 */
#include "game/ui/upgrades/RankUpSoldierPortraitWidget.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/ui/screens/soldiers/SoldierRankWidget.h"

namespace Halberd {

void RankUpSoldierPortraitWidget::Describe(TypeBuilder<RankUpSoldierPortraitWidget>& type)
{
    type.Field("portrait", &Self::_portrait).Required();
    type.Field("faction", &Self::_faction).Required();
    type.Field("rank", &Self::_rank).Required();
    type.Field("highlight", &Self::_highlight).Required();
}

void RankUpSoldierPortraitWidget::SetSoldierPortrait(Ref<Sprite> portrait, Ref<Sprite> factionIcon, int rank)
{
    _portrait->SetSprite(std::move(portrait));
    _faction->SetSprite(std::move(factionIcon));
    _rank->SetRank(true, rank);
}

void RankUpSoldierPortraitWidget::HighllightRank(int rank)
{
    const bool isShown = rank >= 1;
    _highlight->Owner().SetActive(isShown);
    if (!isShown) {
        return;
    }
    // Under the star itself, so that the halo follows the stars' layout.
    SceneObject& halo = _highlight->Owner();
    // The rank must be one for which the rank widget has a star. A rank below 1 has already
    // returned, with the halo hidden but still under its last star.
    halo.SetParent(&_rank->getRankTransform(rank).Owner(), Keep::LOCAL_PLACE);
    halo.SetSiblingIndex(0);
    // The move keeps the local place, so the offset is cleared to centre the halo on its new
    // parent.
    halo.transform.SetLocalPosition({0, 0, 0});
}

} // namespace Halberd
