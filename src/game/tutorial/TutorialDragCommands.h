#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

/// The player has taken hold of a soldier while the guided drag runs.
struct StartDraggingTutorialSoldierCommand : Command
{
};

/// The soldier that the guided drag asked for was let go outside the place it was to be dropped on.
struct CancelDraggingTutorialSoldierCommand : Command
{
};

/// The soldier of the guided drag has taken the place it was to be dropped on.
struct FinishTutorialDragCommand : Command
{
};

} // namespace Halberd
