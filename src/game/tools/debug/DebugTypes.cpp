#include "game/tools/debug/DebugTypes.h"

#include "game/battle/debug/CoverLoggerComponent.h"
#include "game/tools/debug/AgentDebugLog.h"
#include "game/tools/debug/AgentDebugLogCommand.h"
#include "game/tools/debug/BattleLogDumpCommand.h"
#include "game/tools/debug/CoverLogCommand.h"
#include "game/tools/debug/FileLogCommand.h"

namespace Halberd {

void RegisterDebugTypes(TypeRegistry& types)
{
    types.Add<AgentDebugLog, CoverLoggerComponent>();
    types.Add<AgentDebugLogCommand, BattleLogDumpCommand, CoverLogCommand, FileLogCommand>();
}

} // namespace Halberd
