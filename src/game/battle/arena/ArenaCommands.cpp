/*
 * Packs a deployment grid point into a command: team, row and line are taken once, while the view
 * stays reachable through a handle, whose non-const type calls for the const_cast.
 */
#include "game/battle/arena/ArenaCommands.h"

#include "ai/runtime/smart-objects/SmartObject.h"
#include "game/battle/arena/DeployGridPointView.h"

namespace Halberd {

RegisterGridPointCommand::RegisterGridPointCommand(Ref<Quillon::SmartObject> smartObject,
                                                   const DeployGridPointView& view)
    : smartObject(std::move(smartObject)),
      team(view.AssignedTeam()),
      gridRow(view.Row()),
      gridLine(view.Line()),
      pointView(const_cast<DeployGridPointView*>(&view))
{
}

} // namespace Halberd
