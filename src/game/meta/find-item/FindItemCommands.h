#pragma once

#include "framework/commands/Command.h"

#include <cstdint>

namespace Halberd {

/// Looks for every place where the player can obtain the item. Each dispatch is a search of its own.
struct FindItemCommand : Command
{
    uint32_t itemId = 0;
};

/// Forgets the last search.
struct ResetFindItemCommand : Command
{
};

} // namespace Halberd
