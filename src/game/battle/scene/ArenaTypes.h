#pragma once

#include "base/Namespaces.h"

namespace Base {
class TypeRegistry;
}

namespace Halberd {

/// The components that set up an arena for a battle: its presets, spawn, covers, grid points and supervisors.
void RegisterArenaTypes(TypeRegistry& types);

} // namespace Halberd
