#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The settings screen, its tabs, and the quality setting of effects.
void RegisterSettingsTypes(TypeRegistry& types);

} // namespace Halberd
