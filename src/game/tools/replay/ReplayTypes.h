#pragma once

#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The console's replay viewer.
void RegisterReplayTypes(TypeRegistry& types);

} // namespace Halberd
