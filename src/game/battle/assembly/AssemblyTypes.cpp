/*
 * Puts the agent and smart object creation controllers of the battle, along with two components,
 * into the type registry it is handed. It keeps no state of its own and does nothing beyond the
 * Add calls, so a new controller of this folder has to be listed here, with its header included
 * above, to be registered by this function.
 */
#include "game/battle/assembly/AssemblyTypes.h"

#include "base/types/TypeRegistry.h"
#include "game/battle/assembly/DeployedAgentPostAgentCreationController.h"
#include "game/battle/assembly/HitReactionComponent.h"
#include "game/battle/assembly/OptimalCoverFinderPostAgentCreationController.h"
#include "game/battle/assembly/SceneAgentPostAgentCreationControllers.h"
#include "game/battle/assembly/SmartObjectPostCreationControllers.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/battle/assembly/StandaloneAgentCreationControllers.h"
#include "game/battle/assembly/TeamLookComponent.h"
#include "game/battle/assembly/WeaponizedDeployedAgentPostAgentCreationControllers.h"

namespace Halberd {

void RegisterAssemblyTypes(TypeRegistry& types)
{
    types.Add<OptimalCoverFinderPostAgentCreationController>();
    // RegisterBattleAssemblyTypes adds this same type, so renaming or removing it means changing
    // both functions.
    types.Add<DeployedAgentPostAgentCreationController>();
    types.Add<SoldierPostAgentCreationController>();
    types.Add<StandaloneSoldierAgentCreationController, StandaloneBTTesterPostAgentCreationController>();
    types.Add<WeaponizedDeployedAgentPostAgentCreationController, TurretPostAgentCreationController>();
    types.Add<MoveEffectPostAgentCreationController, CoverPostAgentCreationController>();
    types.Add<OrderSupervisorPostAgentCreationController, TeamBonusSupervisorPostAgentCreationController,
              BattleTutorialSupervisorPostAgentCreationController>();
    types.Add<CoverPostSmartObjectCreationController, OutOfCoverPostSmartObjectCreationController,
              AbilitiesPostSmartObjectCreationController>();
    types.Add<TeamLookComponent, HitReactionComponent>();
}

} // namespace Halberd
