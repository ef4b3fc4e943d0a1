#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The widgets that describe a soldier on the screens of the soldiers and of the store.
void RegisterSoldierWidgetTypes(TypeRegistry& types);

} // namespace Halberd
