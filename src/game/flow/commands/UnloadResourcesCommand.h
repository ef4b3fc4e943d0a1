#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

/// Frees the assets that nothing uses any more.
struct UnloadResourcesCommand : Command
{
    bool operator==(const UnloadResourcesCommand&) const = default;
};

} // namespace Halberd
