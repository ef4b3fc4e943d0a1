#pragma once

#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The lists of events and daily operations, an event's information and an event battle's result.
void RegisterEventsTypes(TypeRegistry& types);

} // namespace Halberd
