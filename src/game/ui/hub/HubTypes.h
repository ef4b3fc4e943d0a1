#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The hub's screen, its feature entries and its room.
void RegisterHubTypes(TypeRegistry& types);

} // namespace Halberd
