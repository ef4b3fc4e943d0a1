#include "game/ui/collection/CollectionTypes.h"

#include "game/ui/collection/BasicGearWidget.h"
#include "game/ui/collection/CollectionTilePoolWidget.h"
#include "game/ui/collection/SoldierCollectionRow.h"
#include "game/ui/collection/SoldierCollectionTileWidget.h"
#include "game/ui/collection/SoldierFilterPopup.h"
#include "game/ui/collection/SoldierFilterTileWidgets.h"

namespace Halberd {

void RegisterCollectionTypes(TypeRegistry& types)
{
    types.Add<SoldierFilterTileBasicWidget, SoldierFilterTileWidget, SoldierFilterTileRoleWidget>();
    types.Add<SoldierFilterPopup>();
    types.Add<BasicGearWidget, SoldierCollectionTileWidget, CollectionTilePoolWidget, SoldierCollectionRow>();
}

} // namespace Halberd
