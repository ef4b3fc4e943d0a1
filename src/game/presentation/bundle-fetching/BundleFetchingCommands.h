#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

/// Fetches what the coming battle shows.
struct RequireBattleBundlesCommand : Command
{
};

/// Fetches the enemies of the current mode's battles, while the player chooses a mission.
struct RequireEnemySoldierBundlesCommand : Command
{
};

/// Fetches the videos that open and close the current campaign.
struct RequireIntroBundlesCommand : Command
{
};

} // namespace Halberd
