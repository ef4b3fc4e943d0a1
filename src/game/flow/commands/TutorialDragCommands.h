#pragma once

#include "base/object/Delegate.h"
#include "framework/commands/Command.h"

#include <string>

namespace Halberd {

/// Shows the guide of a drag that a tutorial step asks for. `parameters` name the soldier and the target cell, such as
/// "soldier4,2_3": the soldier's digits, then the cell's line and row counted from 1.
struct ShowDragAndDropTutorialCommand : Command
{
    std::string parameters;
    /// Once the soldier has taken its place.
    Delegate<void()> onSuccess;
    /// When the guide could not be set up.
    Delegate<void()> onFail;
};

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
