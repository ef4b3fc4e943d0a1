#pragma once

#include "framework/commands/Command.h"

#include <cstdint>

namespace Halberd {

/// Runs a chain at once, whatever its triggers say.
struct RunChainCommand : Command
{
    uint32_t chainId = 0;
};

/// Builds the running chain afresh and stops it; it waits for its triggers again.
struct RestartChainCommand : Command
{
};

/// Drops the frame rates sampled so far in the tutorial.
struct ResetTutorialPerformanceCommand : Command
{
};

} // namespace Halberd
