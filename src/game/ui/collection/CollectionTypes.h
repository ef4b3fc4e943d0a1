#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The soldier collection's widgets and its filter popup.
void RegisterCollectionTypes(TypeRegistry& types);

} // namespace Halberd
