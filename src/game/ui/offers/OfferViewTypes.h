#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The popups that put offers in front of the player: the prompts, and the offers for what the player lacks.
void RegisterOfferViewTypes(TypeRegistry& types);

} // namespace Halberd
