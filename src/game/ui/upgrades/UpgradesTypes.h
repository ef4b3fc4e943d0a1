#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The training, rank-up, gear crafting and grade-up popups and the upgrade ceremonies.
void RegisterUpgradesTypes(TypeRegistry& types);

} // namespace Halberd
