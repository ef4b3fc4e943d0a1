#pragma once

#include "base/Namespaces.h"

namespace Base {
class TypeRegistry;
}

namespace Halberd {

/// The effect core of the battle: the pooled effects' bases and their library, the weapons' effect configuration, the
/// ground that sparks bounce on, the casting and selection feedback under a soldier, and the damage texts' stacks.
void RegisterFxTypes(TypeRegistry& types);

} // namespace Halberd
