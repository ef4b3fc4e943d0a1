#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The soldier sheet, its info sheet, its camera, stand and switch buttons.
void RegisterSoldierSheetTypes(TypeRegistry& types);

} // namespace Halberd
