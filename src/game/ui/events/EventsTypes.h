#pragma once

#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The lists of events and daily operations.
void RegisterEventsTypes(TypeRegistry& types);

} // namespace Halberd
