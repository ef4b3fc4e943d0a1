#include "game/ui/find-item/FindItemTypes.h"

#include "game/ui/find-item/FindItemTileWidget.h"
#include "game/ui/find-item/FindItemView.h"

namespace Halberd {

void RegisterFindItemTypes(TypeRegistry& types)
{
    types.Add<FindItemTileWidget, FindItemTilePoolWidget, FindItemView>();
}

} // namespace Halberd
