#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The weapon change screen, its weapon tiles and the weapon's 3D view.
void RegisterWeaponsTypes(TypeRegistry& types);

} // namespace Halberd
