#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

/// Sent by the hub screen each time it becomes active: shows the hub popups that are due.
struct TryShowNextHubPopupCommand : Command
{
};

} // namespace Halberd
