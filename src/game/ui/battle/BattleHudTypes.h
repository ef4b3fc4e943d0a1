#pragma once

#include "base/Namespaces.h"

namespace Base {
class TypeRegistry;
}

namespace Halberd {

/// The components of the soldiers' in-battle feedback.
void RegisterBattleHudTypes(TypeRegistry& types);

} // namespace Halberd
