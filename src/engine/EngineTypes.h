#pragma once

#include "base/Namespaces.h"

namespace Base {
class TypeRegistry;
} // namespace Base

namespace Engine {

class AssetFormats;

/// Registers every class of the engine that content may name.
void RegisterEngineTypes(TypeRegistry& types);

/// Registers the reader of every kind of file that the engine loads.
void RegisterEngineFormats(AssetFormats& formats);

} // namespace Engine
