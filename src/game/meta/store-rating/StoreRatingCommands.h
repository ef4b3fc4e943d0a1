#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

// The answers of the store-rating prompt, for the service that shows it.

/// The player chose to rate the game now: the service opens the game's page in the platform's store.
struct StoreRatingAcceptedCommand : Command
{
};

/// The player never wants to be asked again: no prompt is shown again.
struct StoreRatingDeclinedForeverCommand : Command
{
};

/// Shows the prompt if one is due. Only builds that simulate the rating prompt send it.
struct TryShowStoreRatingPopupCommand : Command
{
};

} // namespace Halberd
