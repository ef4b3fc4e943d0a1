#pragma once

#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The campaign road's campaign and mission choice screens and their tiles.
void RegisterCampaignsTypes(TypeRegistry& types);

} // namespace Halberd
