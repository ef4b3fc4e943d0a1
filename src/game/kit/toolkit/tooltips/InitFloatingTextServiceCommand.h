#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

/// Creates the bubble in which floating texts are shown.
struct InitFloatingTextServiceCommand : Command
{
};

} // namespace Halberd
