#pragma once

#include "base/Namespaces.h"

namespace Base {
class TypeRegistry;
} // namespace Base

namespace Vantor {

void RegisterFrameworkTypes(TypeRegistry& types);

} // namespace Vantor
