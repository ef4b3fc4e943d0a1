#pragma once

#include "base/Namespaces.h"

namespace Base {
class TypeRegistry;
} // namespace Base

namespace Halberd {

/// Registers every class above the engine that content may name, for the game and for the content check alike.
void RegisterGameTypes(TypeRegistry& types);

} // namespace Halberd
