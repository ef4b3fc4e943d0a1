#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The generic dialogs, and the parts that all popups share.
void RegisterPopupTypes(TypeRegistry& types);

} // namespace Halberd
