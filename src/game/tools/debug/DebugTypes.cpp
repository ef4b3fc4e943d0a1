#include "game/tools/debug/DebugTypes.h"

#include "game/tools/debug/AgentDebugLog.h"
#include "game/tools/debug/AgentDebugLogCommand.h"
#include "game/tools/debug/BattleLogDumpCommand.h"
#include "game/tools/debug/FileLogCommand.h"

namespace Halberd {

void RegisterDebugTypes(TypeRegistry& types)
{
    types.Add<AgentDebugLog>();
    types.Add<AgentDebugLogCommand, BattleLogDumpCommand, FileLogCommand>();
}

} // namespace Halberd
