#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

/// The player wants to go back, by the device's key or by the header's button.
struct BackActionCommand : Command
{
};

} // namespace Halberd
