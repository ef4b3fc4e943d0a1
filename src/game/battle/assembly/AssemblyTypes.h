#pragma once

#include "base/Namespaces.h"

namespace Base {
class TypeRegistry;
}

namespace Halberd {

/// The components that put the battle's agents together.
void RegisterAssemblyTypes(TypeRegistry& types);

} // namespace Halberd
