#pragma once

#include "base/types/TypeRegistry.h"

namespace Halberd::Pellam {

/// The debug console's settings, parts, triggers and commands. Register them before the game's own commands, which
/// come after them in "help".
void RegisterConsoleTypes(TypeRegistry& types);

} // namespace Halberd::Pellam
