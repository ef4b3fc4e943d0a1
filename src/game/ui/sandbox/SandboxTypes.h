#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The battle sandbox's spawner, its markers and its camera.
void RegisterSandboxTypes(TypeRegistry& types);

} // namespace Halberd
