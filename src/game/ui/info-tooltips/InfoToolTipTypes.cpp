/*
 * Adds InfoToolTipView to the type registry that the caller passes in.
 */
#include "game/ui/info-tooltips/InfoToolTipTypes.h"

#include "game/ui/info-tooltips/InfoToolTipView.h"

namespace Halberd {

void RegisterInfoToolTipTypes(TypeRegistry& types)
{
    types.Add<InfoToolTipView>();
}

} // namespace Halberd
