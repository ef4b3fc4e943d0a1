#pragma once

#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The campaign road's mission choice screen and its tiles.
void RegisterCampaignsTypes(TypeRegistry& types);

} // namespace Halberd
