#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The components that fit post-processing to the device and give UI graphics the looks of their materials.
void RegisterRenderingViewTypes(TypeRegistry& types);

} // namespace Halberd
