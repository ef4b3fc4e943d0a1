#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The tutorial's overlays on the screens: its speech box, marked elements, touch filter, cutouts, pointer and hand.
void RegisterTutorialViewTypes(TypeRegistry& types);

} // namespace Halberd
