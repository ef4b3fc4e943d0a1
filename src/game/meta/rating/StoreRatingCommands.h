#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

// The answers of the store-rating prompt, for the service that shows it.

/// Opens the game's page in the platform's store.
struct StoreRatingAcceptedCommand : Command
{
};

/// No prompt is shown again.
struct StoreRatingDeclinedForeverCommand : Command
{
};

/// Shows the prompt if one is due.
struct TryShowStoreRatingPopupCommand : Command
{
};

} // namespace Halberd
