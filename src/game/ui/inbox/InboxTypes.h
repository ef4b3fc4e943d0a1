#pragma once

#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The inbox and its mail tiles.
void RegisterInboxTypes(TypeRegistry& types);

} // namespace Halberd
