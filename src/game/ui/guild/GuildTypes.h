#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The guild's screens, popups and widgets.
void RegisterGuildTypes(TypeRegistry& types);

} // namespace Halberd
