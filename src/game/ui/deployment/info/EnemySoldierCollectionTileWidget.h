#pragma once

#include "game/ui/collection/SoldierCollectionTileWidget.h"

namespace Halberd {

/// A soldier collection tile that also says whether an enemy is elite or a boss.
class EnemySoldierCollectionTileWidget final : public SoldierCollectionTileWidget
{
    DECLARE_TYPE(EnemySoldierCollectionTileWidget, SoldierCollectionTileWidget);

public:
    static void Describe(TypeBuilder<EnemySoldierCollectionTileWidget>& type);

    void SetEliteTagVisibility(bool isVisible);
    void SetBossTagVisibility(bool isVisible);

private:
    Handle<SceneObject> _eliteTagParent;
    Handle<SceneObject> _bossTagParent;
};

} // namespace Halberd
