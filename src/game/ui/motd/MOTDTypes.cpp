#include "game/ui/motd/MOTDTypes.h"

#include "game/ui/motd/MOTDPopup.h"

namespace Halberd {

void RegisterMOTDTypes(TypeRegistry& types)
{
    types.Add<MOTDPopup>();
}

} // namespace Halberd
