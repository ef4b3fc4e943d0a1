/*
 * Declares the one entry point that registers the effect components' types.
 */
#pragma once

#include "base/Namespaces.h"

namespace Base {
class TypeRegistry;
}

namespace Engine {

void RegisterEffectTypes(TypeRegistry& types);

} // namespace Engine
