#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The widgets that show a player: the portrait and the level-up panel.
void RegisterProfileTypes(TypeRegistry& types);

} // namespace Halberd
