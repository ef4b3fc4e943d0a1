#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The components that make sound from what happens in the scenes.
void RegisterSoundViewTypes(TypeRegistry& types);

} // namespace Halberd
