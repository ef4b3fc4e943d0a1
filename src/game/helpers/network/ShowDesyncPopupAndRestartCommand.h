#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

/// Tells the player that the game and the server no longer agree, and restarts.
struct ShowDesyncPopupAndRestartCommand : Command
{
};

} // namespace Halberd
