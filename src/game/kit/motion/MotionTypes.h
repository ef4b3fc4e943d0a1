/*
 * Declares the one call that registers the kit's motion types.
 */
#pragma once

#include "base/Namespaces.h"

namespace Base {
class TypeRegistry;
}

namespace Halberd {

void RegisterMotionTypes(TypeRegistry& types);

} // namespace Halberd
