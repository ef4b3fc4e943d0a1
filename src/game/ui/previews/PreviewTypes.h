#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// What the screens that show soldiers as 3D models share.
void RegisterPreviewTypes(TypeRegistry& types);

} // namespace Halberd
