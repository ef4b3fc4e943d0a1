#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

/// The player chose to rate the game now.
struct StoreRatingAcceptedCommand : Command
{
};

/// The player never wants to be asked again.
struct StoreRatingDeclinedForeverCommand : Command
{
};

/// Only in builds that simulate the rating prompt.
struct TryShowStoreRatingPopupCommand : Command
{
};

} // namespace Halberd
