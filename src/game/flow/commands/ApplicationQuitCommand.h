#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

/// The player wants to leave the game.
struct ApplicationQuitCommand : Command
{
};

} // namespace Halberd
