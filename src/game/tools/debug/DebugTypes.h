#pragma once

#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The developers' loggers and their console commands.
void RegisterDebugTypes(TypeRegistry& types);

} // namespace Halberd
