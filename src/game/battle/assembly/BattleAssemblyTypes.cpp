/*
 * Registers a single controller, DeployedAgentPostAgentCreationController, which
 * RegisterAssemblyTypes adds to its registry as well.
 */
#include "game/battle/assembly/BattleAssemblyTypes.h"

#include "base/types/TypeRegistry.h"
#include "game/battle/assembly/DeployedAgentPostAgentCreationController.h"

namespace Halberd {

void RegisterBattleAssemblyTypes(TypeRegistry& types)
{
    types.Add<DeployedAgentPostAgentCreationController>();
}

} // namespace Halberd
