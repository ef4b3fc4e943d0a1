/*
 * Adds the find-item view, its scroll item and four tile widget classes to the registry passed in,
 * through a single Add call.
 */
#include "game/ui/find-item/FindItemTypes.h"

#include "game/ui/find-item/FindItemObjectiveTileWidget.h"
#include "game/ui/find-item/FindItemPVETileWidget.h"
#include "game/ui/find-item/FindItemScrollItem.h"
#include "game/ui/find-item/FindItemView.h"
#include "game/ui/find-item/MilestoneTileWidget.h"

namespace Halberd {

void RegisterFindItemTypes(TypeRegistry& types)
{
    types.Add<FindItemObjectiveTileWidget, FindItemPVETileWidget, FindItemScrollItem, LockedMilestoneWidget,
              MilestoneTileWidget, FindItemView>();
}

} // namespace Halberd
