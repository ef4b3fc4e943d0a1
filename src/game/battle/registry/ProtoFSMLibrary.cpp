/*
 * Registers the game's two life checks as state-machine connections and its kill as an action,
 * each under its path.
 */
#include "game/battle/registry/ProtoFSMLibrary.h"

#include "game/battle/nodes/combat/LifeFSMNodes.h"

namespace Halberd {

void ProtoFSMLibrary::Load()
{
    LoadFSMConnection<IsDeadFSMConnection>("Combat/Is Dead?");
    LoadFSMConnection<IsAliveFSMConnection>("Combat/Is Alive?");
    LoadFSMAction<KillFSMAction>("Agent/Kill [HealthModule]");
}

} // namespace Halberd
