#pragma once

#include "base/object/Handle.h"
#include "framework/commands/Command.h"
#include "game/battle/services/BattleSoldiersCommands.h"

namespace Quillon {
class SmartObject;
}

namespace Halberd {

class DeployGridPointView;

/// Files a grid point of the arena in its side's deployment grid, once its smart object exists.
struct RegisterGridPointCommand : Command
{
    Handle<Quillon::SmartObject> smartObject;
    TeamEnum team = TeamEnum::BLUE;

    /// From 1 to 3.
    int gridRow = 1;
    int gridLine = 1;
    Handle<DeployGridPointView> pointView;
};

/// Empties the deployment grids when the battle is disposed.
struct ClearGridPointsCommand : Command
{
};

} // namespace Halberd
