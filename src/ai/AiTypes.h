#pragma once

#include "base/Namespaces.h"

namespace Base {
class TypeRegistry;
} // namespace Base

namespace Quillon {

/// Registers every class of the AI that content may name.
void RegisterAiTypes(TypeRegistry& types);

} // namespace Quillon
