#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The view that shows the tooltip of an item while its icon is held down.
void RegisterInfoToolTipTypes(TypeRegistry& types);

} // namespace Halberd
