#pragma once

#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The daily login rewards' popup and its calendar.
void RegisterLoginRewardsTypes(TypeRegistry& types);

} // namespace Halberd
