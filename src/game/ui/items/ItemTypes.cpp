/*
 * Adds the components of item tiles, reward lists and store decorations to the type registry; a
 * new component of this folder needs its entry here too.
 */
#include "game/ui/items/ItemTypes.h"

#include "game/ui/items/ItemPoolWidget.h"
#include "game/ui/items/ItemTileView.h"
#include "game/ui/items/RewardsWidget.h"
#include "game/ui/items/TileDecorationWidgets.h"

namespace Halberd {

void RegisterItemTypes(TypeRegistry& types)
{
    types.Add<ItemTileWidget, ItemTileView, BasicItemPoolWidget, ItemPoolWidget, RewardsWidget>();
    types.Add<PricePanelWidget, VIPPanelWidget, ClassicTileEffectWidget, BonusItemTileWidget, PointTileWidget>();
    types.Add<AbstractStoreSubTileWidget, RealMoneyPriceWidget>();
}

} // namespace Halberd
