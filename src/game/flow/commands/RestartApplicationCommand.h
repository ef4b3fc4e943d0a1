#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

/// Ends the session and runs the start-up again, within the same process.
struct RestartApplicationCommand : Command
{
};

} // namespace Halberd
