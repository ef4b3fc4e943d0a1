/*
 * Adds the popup, its bonus widget, its selection buttons and their selector to the given type
 * registry.
 */
#include "game/ui/motd/MOTDTypes.h"

#include "game/ui/motd/MOTDBonusWidget.h"
#include "game/ui/motd/MOTDPopup.h"
#include "game/ui/motd/MOTDSelectButtons.h"

namespace Halberd {

void RegisterMOTDTypes(TypeRegistry& types)
{
    types.Add<MOTDBonusWidget, MOTDPopup>();
    types.Add<MOTDSelectButton, MOTDSelector>();
}

} // namespace Halberd
