#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The level-up screen, the timeline of unlocks by level and its detail view.
void RegisterLevelUpTypes(TypeRegistry& types);

} // namespace Halberd
