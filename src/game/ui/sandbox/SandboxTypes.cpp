/*
 * Registers the sandbox's types with the type registry in a single call, so the includes above
 * serve only to give Add the complete types.
 */
#include "game/ui/sandbox/SandboxTypes.h"

#include "game/ui/sandbox/SandboxCameraView.h"
#include "game/ui/sandbox/SandboxPathDebugView.h"
#include "game/ui/sandbox/SandboxScenarioLauncherView.h"
#include "game/ui/sandbox/SandboxSnapShotLauncherView.h"
#include "game/ui/sandbox/StandaloneCoverMakerBehaviour.h"
#include "game/ui/sandbox/StandaloneSoldierSpawnButtonComponent.h"
#include "game/ui/sandbox/StandaloneSoldierSpawnerView.h"
#include "game/ui/sandbox/StandaloneTargetPositionMarkerBehaviour.h"

namespace Halberd {

void RegisterSandboxTypes(TypeRegistry& types)
{
    // The grouping into three calls carries no meaning; a type missing from all of them is not
    // registered here.
    types.Add<SandboxCameraView, StandaloneCoverMakerBehaviour, StandaloneSoldierSpawnButtonComponent>();
    types.Add<StandaloneSoldierSpawnerView, StandaloneTargetPositionMarkerBehaviour>();
    types.Add<SandboxPathDebugView, SandboxScenarioLauncherView, SandboxSnapShotLauncherView>();
}

} // namespace Halberd
