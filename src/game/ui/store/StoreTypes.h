#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The store's screens, popups, offer tiles and their small widgets.
void RegisterStoreTypes(TypeRegistry& types);

} // namespace Halberd
