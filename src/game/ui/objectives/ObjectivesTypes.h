#pragma once

#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The objectives screen.
void RegisterObjectivesTypes(TypeRegistry& types);

} // namespace Halberd
