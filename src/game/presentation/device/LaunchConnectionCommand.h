#pragma once

#include "framework/commands/Command.h"

#include <optional>

namespace Halberd {

/// Asks the server for this device's parameters. DeviceParamsModel is initialised afterwards, whatever fails.
struct LaunchConnectionCommand : Command
{
    /// A score for the server to use in place of a measured one.
    std::optional<int> isForcedScore;
};

} // namespace Halberd
