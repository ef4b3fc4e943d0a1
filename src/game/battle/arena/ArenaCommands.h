#pragma once

#include "base/object/Handle.h"
#include "base/object/Ref.h"
#include "framework/commands/Command.h"
#include "game/helpers/battle/TeamHelper.h"

namespace Quillon {
class SmartObject;
}

namespace Halberd {

class DeployGridPointView;

/// The arena's lighting preset has been loaded.
struct ActivateArenaPresetCommand : Command
{
};

/// Puts a grid point of the arena on its team's deployment grid.
struct RegisterGridPointCommand : Command
{
    /// Copies the view's team, row and line.
    RegisterGridPointCommand(Ref<Quillon::SmartObject> smartObject, const DeployGridPointView& view);

    Ref<Quillon::SmartObject> smartObject;
    TeamEnum team = TeamEnum::BLUE;
    int gridRow = 1;
    int gridLine = 1;
    Handle<DeployGridPointView> pointView;
};

/// Empties the deployment grids when the battle is disposed.
struct ClearGridPointsCommand : Command
{
};

} // namespace Halberd
