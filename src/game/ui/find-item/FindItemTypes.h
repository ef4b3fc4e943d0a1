#pragma once

#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The find-item screen and its tiles.
void RegisterFindItemTypes(TypeRegistry& types);

} // namespace Halberd
