#pragma once

#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The texts, buttons, toggles, bars and badges.
void RegisterWidgetTypes(TypeRegistry& types);

} // namespace Halberd
