#include "game/tools/debug/DebugTypes.h"

#include "game/tools/debug/BattleLogDumpCommand.h"

namespace Halberd {

void RegisterDebugTypes(TypeRegistry& types)
{
    types.Add<BattleLogDumpCommand>();
}

} // namespace Halberd
