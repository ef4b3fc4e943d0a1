#include "game/battle/assembly/AssemblyTypes.h"

#include "base/types/TypeRegistry.h"
#include "game/battle/assembly/DeployedAgentPostAgentCreationController.h"
#include "game/battle/assembly/OptimalCoverFinderPostAgentCreationController.h"

namespace Halberd {

void RegisterAssemblyTypes(TypeRegistry& types)
{
    types.Add<OptimalCoverFinderPostAgentCreationController>();
    types.Add<DeployedAgentPostAgentCreationController>();
}

} // namespace Halberd
