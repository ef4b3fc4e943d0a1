/*
 * Declares the function that adds the physics components to a TypeRegistry.
 */
#pragma once

#include "base/types/TypeRegistry.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& types);

} // namespace Engine
