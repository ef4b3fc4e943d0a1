/*
 * Declares the call that enters the decoration types into a registry.
 */
#pragma once

#include "base/Namespaces.h"

namespace Base {
class TypeRegistry;
}

namespace Halberd {

void RegisterDecorationTypes(TypeRegistry& types);

} // namespace Halberd
