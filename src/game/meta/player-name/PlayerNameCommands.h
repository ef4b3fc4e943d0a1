#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

/// Opens the name registration popup to rename the player.
struct EditPlayerNameCommand : Command
{
};

/// Sent by the name registration popup once the name has passed its profanity check.
struct UpdatePlayerNameCommand : Command
{
    std::string UserName;
    /// The server is to choose a name.
    bool ProvideName = false;
    /// A rename, rather than the first registration.
    bool IsEdit = false;
};

} // namespace Halberd
