#pragma once

#include "base/Namespaces.h"

namespace Base {
class TypeRegistry;
}

namespace Halberd {

/// The battle's pooled effect classes and the components that place them.
void RegisterBattleEffectTypes(TypeRegistry& types);

} // namespace Halberd
