#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// Item tiles, their pools and the small widgets that dress store tiles and reward lists.
void RegisterItemTypes(TypeRegistry& types);

} // namespace Halberd
