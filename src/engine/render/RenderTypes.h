/*
 * Declares the two registration functions, with forward declarations in place of their headers.
 */
#pragma once

#include "base/Namespaces.h"

namespace Base {
class TypeRegistry;
}

namespace Engine {

class AssetFormats;

void RegisterRenderTypes(TypeRegistry& types);
void RegisterRenderFormats(AssetFormats& formats);

} // namespace Engine
