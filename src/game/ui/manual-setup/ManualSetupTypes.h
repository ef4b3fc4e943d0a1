#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The screens of the QA tool's manual battle set-up.
void RegisterManualSetupTypes(TypeRegistry& types);

} // namespace Halberd
