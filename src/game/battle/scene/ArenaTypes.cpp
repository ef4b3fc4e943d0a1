/*
 * Enters the arena components in the type registry through a single function, four to a call; the
 * two calls differ only in the classes they list, and a further component can join either one.
 */
#include "game/battle/scene/ArenaTypes.h"

#include "base/types/TypeRegistry.h"
#include "game/battle/arena/ArenaPresetManagerView.h"
#include "game/battle/arena/ArenaPresetView.h"
#include "game/battle/arena/CoverComponent.h"
#include "game/battle/arena/DeployGridPointView.h"
#include "game/battle/arena/EnvironmentAgentsInstantiateView.h"
#include "game/battle/scene/ArenaSceneView.h"
#include "game/battle/scene/BattleSceneSpawnView.h"
#include "game/battle/scene/CoverSpawnerView.h"

namespace Halberd {

void RegisterArenaTypes(TypeRegistry& types)
{
    types.Add<ArenaPresetView, ArenaPresetManagerView, ArenaSceneView, BattleSceneSpawnView>();
    types.Add<CoverComponent, CoverSpawnerView, DeployGridPointView, EnvironmentAgentsInstantiateView>();
}

} // namespace Halberd
