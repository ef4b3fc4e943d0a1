#pragma once

#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The message-of-the-day popup.
void RegisterMOTDTypes(TypeRegistry& types);

} // namespace Halberd
