#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The guild war's screens, popups and widgets.
void RegisterGuildWarTypes(TypeRegistry& types);

} // namespace Halberd
