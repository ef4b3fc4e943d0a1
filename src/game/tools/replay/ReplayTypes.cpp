/*
 * Adds the replay console command to the type registry it is given.
 */
#include "game/tools/replay/ReplayTypes.h"

#include "game/tools/replay/ReplayConsoleViewer.h"

namespace Halberd {

void RegisterReplayTypes(TypeRegistry& types)
{
    types.Add<ReplayCommand>();
}

} // namespace Halberd
