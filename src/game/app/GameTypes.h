#pragma once

#include "base/Namespaces.h"

namespace Base {
class TypeRegistry;
} // namespace Base

namespace Halberd {

/// Registers every class above the engine that content may name, for the game and for the content check alike, and
/// gives the flow's states the sub-states that features own.
void RegisterGameTypes(TypeRegistry& types);

} // namespace Halberd
