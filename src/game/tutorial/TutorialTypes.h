#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The tutorial's chains and the logics of its triggers, actions and conditions, which chains find by name.
void RegisterTutorialTypes(TypeRegistry& types);

} // namespace Halberd
