/*
 * Adds the arena's eight views and components to the type registry in a single function.
 */
#include "game/battle/arena/ArenaTypes.h"

#include "base/types/TypeRegistry.h"
#include "game/battle/arena/ArenaPresetManagerView.h"
#include "game/battle/arena/ArenaPresetView.h"
#include "game/battle/arena/ArenaSceneView.h"
#include "game/battle/arena/BattleSceneSpawnView.h"
#include "game/battle/arena/CoverComponent.h"
#include "game/battle/arena/CoverSpawnerView.h"
#include "game/battle/arena/DeployGridPointView.h"
#include "game/battle/arena/EnvironmentAgentsInstantiateView.h"

namespace Halberd {

// Each type is a template argument, so its header is included here; a new arena type needs both
// its include and a place in one of the lists.
void RegisterArenaTypes(TypeRegistry& types)
{
    types.Add<ArenaPresetView, ArenaPresetManagerView, ArenaSceneView, BattleSceneSpawnView>();
    types.Add<CoverComponent, CoverSpawnerView, DeployGridPointView, EnvironmentAgentsInstantiateView>();
}

} // namespace Halberd
