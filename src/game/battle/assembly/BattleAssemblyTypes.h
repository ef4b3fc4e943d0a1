#pragma once

#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The components by which battle templates assemble agents and smart objects.
void RegisterBattleAssemblyTypes(TypeRegistry& types);

} // namespace Halberd
