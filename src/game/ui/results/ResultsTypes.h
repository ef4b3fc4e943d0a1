#pragma once

#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The battle result screens, their objectives and recap widgets, and the popups that they open.
void RegisterResultsTypes(TypeRegistry& types);

} // namespace Halberd
