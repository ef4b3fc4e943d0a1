#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

/// Disposes of the running battle's world and soldiers, if there is one.
struct DisposeBattleCommand : Command
{
};

} // namespace Halberd
