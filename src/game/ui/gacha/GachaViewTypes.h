#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The gacha's screens: the offer, its odds, the crate's opening, the soldiers that it gave and the reveal of its
/// rewards.
void RegisterGachaViewTypes(TypeRegistry& types);

} // namespace Halberd
