#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The solo PvP hub: its screen, the season's progress line and the board of the best players.
void RegisterPvpTypes(TypeRegistry& types);

} // namespace Halberd
