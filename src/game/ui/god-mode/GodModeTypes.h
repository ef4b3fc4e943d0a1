#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// What the QA tool keeps under its battles: the automated orders and the battle command panel.
void RegisterGodModeTypes(TypeRegistry& types);

} // namespace Halberd
