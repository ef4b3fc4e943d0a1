#include "game/ui/hub/HubTypes.h"

#include "game/ui/hub/HUBView.h"

namespace Halberd {

void RegisterHubTypes(TypeRegistry& types)
{
    types.Add<HUBView>();
}

} // namespace Halberd
