/*
 * Adds PopupContainer to the type registry that the caller passes in.
 */
#include "framework/FrameworkTypes.h"

#include "base/types/TypeRegistry.h"
#include "framework/popups/PopupComponents.h"

namespace Vantor {

void RegisterFrameworkTypes(TypeRegistry& types)
{
    types.Add<PopupContainer>();
}

} // namespace Vantor
