/*
 * Enters the component types of the soldier collection in the type registry that the caller passes
 * in, in small groups of related widgets.
 */
#include "game/ui/collection/CollectionTypes.h"

#include "game/ui/collection/BasicGearWidget.h"
#include "game/ui/collection/CollectionTilePoolWidget.h"
#include "game/ui/collection/GearWidgets.h"
#include "game/ui/collection/SoldierCollectionRow.h"
#include "game/ui/collection/SoldierCollectionTileWidget.h"
#include "game/ui/collection/SoldierCollectionView.h"
#include "game/ui/collection/SoldierFilterPopup.h"
#include "game/ui/collection/SoldierFilterTileWidgets.h"
#include "game/ui/collection/SoldierUpgradeMotionStatWidget.h"
#include "game/ui/collection/StatUpgradeLineWidgets.h"
#include "game/ui/collection/StatWidgets.h"
#include "game/ui/collection/TrainingMatWidget.h"

namespace Halberd {

void RegisterCollectionTypes(TypeRegistry& types)
{
    types.Add<SoldierFilterTileBasicWidget, SoldierFilterTileWidget, SoldierFilterTileRoleWidget>();
    types.Add<SoldierFilterPopup>();
    types.Add<StatWidget, UpgradeStatWidget, StatsChangeWidget>();
    types.Add<StatUpgradeLineWithoutGainWidget, StatUpgradeLineWidget>();
    types.Add<SoldierUpgradeMotionStatWidget, TrainingMatWidget>();
    // The lines of GearStatsChangeWidget are of type StatUpgradeLineWidget, which is added two
    // statements above, so the part is known before the widget that holds it.
    types.Add<CraftItemTileWidget, GearSlotHistoryWidget, GearStatsChangeWidget>();
    // This group also runs from part to whole: the gear icon, the tile that shows several of them,
    // then the pool and the row that hold tiles.
    types.Add<BasicGearWidget, SoldierCollectionTileWidget, CollectionTilePoolWidget, SoldierCollectionRow>();
    types.Add<SoldierCollectionView>();
}

} // namespace Halberd
