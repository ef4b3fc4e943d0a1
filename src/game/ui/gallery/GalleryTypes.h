#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The page on which the toolkit's widgets are shown in each of their states, and the rows of its long list.
void RegisterGalleryTypes(TypeRegistry& types);

} // namespace Halberd
