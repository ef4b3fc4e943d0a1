#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The widgets that hold others: pools, lists, tabs, tooltips and headers.
void RegisterPanelTypes(TypeRegistry& types);

} // namespace Halberd
