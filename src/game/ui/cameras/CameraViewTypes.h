#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The views that drive cameras, keep canvases on them, and make and show the popups' blurred backdrop.
void RegisterCameraViewTypes(TypeRegistry& types);

} // namespace Halberd
