#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

/// Registers or changes the player's name on the server. An empty name with `provideName` has the server choose one.
struct UpdatePlayerNameCommand : Command
{
    std::string userName;
    bool provideName = false;
    bool isEdit = false;
};

} // namespace Halberd
