#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

/// Leaves the player's ability-cast mode: the soldier whose cast waited for the player can no longer cast it.
struct CancelAbilityCommand : Command
{
    bool operator==(const CancelAbilityCommand&) const = default;
};

} // namespace Halberd
