#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The team deployment screen's views and widgets.
void RegisterDeploymentViewTypes(TypeRegistry& types);

} // namespace Halberd
