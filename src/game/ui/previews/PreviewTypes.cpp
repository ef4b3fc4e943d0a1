/*
 * Adds the previews' component, SoldierUnlock3DBehaviour, to the registry it is given.
 */
#include "game/ui/previews/PreviewTypes.h"

#include "game/ui/previews/SoldierUnlock3DBehaviour.h"

namespace Halberd {

void RegisterPreviewTypes(TypeRegistry& types)
{
    types.Add<SoldierUnlock3DBehaviour>();
}

} // namespace Halberd
