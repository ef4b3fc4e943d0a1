#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The views that play the battle's cinematics and serve them.
void RegisterCinematicViewTypes(TypeRegistry& types);

} // namespace Halberd
