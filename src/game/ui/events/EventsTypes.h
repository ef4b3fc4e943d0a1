#pragma once

#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The lists of events and daily operations, and an event's information.
void RegisterEventsTypes(TypeRegistry& types);

} // namespace Halberd
