/*
 * Shows or hides the elite and boss tags of an enemy's tile, each independently of the other, so a
 * caller reusing a tile must set both; a tag the tile lacks is ignored.
 */
#include "game/ui/deployment/info/EnemySoldierCollectionTileWidget.h"

#include "engine/scene/SceneObject.h"

namespace Halberd {

void EnemySoldierCollectionTileWidget::Describe(TypeBuilder<EnemySoldierCollectionTileWidget>& type)
{
    type.Field("eliteTagParent", &Self::_eliteTagParent);
    type.Field("bossTagParent", &Self::_bossTagParent);
}

void EnemySoldierCollectionTileWidget::SetEliteTagVisibility(bool isVisible)
{
    if (_eliteTagParent) {
        _eliteTagParent->SetActive(isVisible);
    }
}

void EnemySoldierCollectionTileWidget::SetBossTagVisibility(bool isVisible)
{
    if (_bossTagParent) {
        _bossTagParent->SetActive(isVisible);
    }
}

} // namespace Halberd
