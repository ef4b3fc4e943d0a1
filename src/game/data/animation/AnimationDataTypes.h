#pragma once

#include "base/Namespaces.h"

namespace Base {
class TypeRegistry;
}

namespace Halberd {

/// The animation records and assets that content names.
void RegisterAnimationDataTypes(TypeRegistry& types);

} // namespace Halberd
