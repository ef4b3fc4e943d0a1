#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The guild chat's screen, channels, rows and popups.
void RegisterGuildChatTypes(TypeRegistry& types);

} // namespace Halberd
