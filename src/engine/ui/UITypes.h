/*
 * Declares the single entry point for registering the UI's types.
 */
#pragma once

#include "base/types/TypeRegistry.h"

namespace Engine {

void RegisterUITypes(TypeRegistry& types);

} // namespace Engine
