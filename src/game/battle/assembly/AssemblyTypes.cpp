#include "game/battle/assembly/AssemblyTypes.h"

#include "base/types/TypeRegistry.h"
#include "game/battle/assembly/DeployedAgentPostAgentCreationController.h"
#include "game/battle/assembly/OptimalCoverFinderPostAgentCreationController.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"

namespace Halberd {

void RegisterAssemblyTypes(TypeRegistry& types)
{
    types.Add<OptimalCoverFinderPostAgentCreationController>();
    types.Add<DeployedAgentPostAgentCreationController>();
    types.Add<SoldierPostAgentCreationController>();
}

} // namespace Halberd
