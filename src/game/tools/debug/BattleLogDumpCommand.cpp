/*
 * Asks the battle's ObserverService to write its logs and turns the outcome into one sentence,
 * sent to the console or the history. Neither Run overload reads its parameters.
 */
#include "game/tools/debug/BattleLogDumpCommand.h"

#include "base/log/Console.h"
#include "game/battle/services/observers/ObserverService.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/tools/console/ConsoleMarks.h"
#include "game/tools/console/History.h"

namespace Halberd {

void BattleLogDumpCommand::Describe(TypeBuilder<BattleLogDumpCommand>& type)
{
    type.Mark(Pellam::DisplayName{NAME, DESCRIPTION});
    type.Mark(Pellam::SingleInstanceAttribute());
}

void BattleLogDumpCommand::Run(std::string_view)
{
    Console::Log("[Dump] " + Dump());
}

void BattleLogDumpCommand::Run(std::string_view, Pellam::History& history)
{
    history.PushRecord({Pellam::HistoryRecordType::Output, Dump()});
}

std::string BattleLogDumpCommand::Dump() const
{
    // Looked up on each call and not kept, so the answer fits the services present at that moment.
    const Handle<ObserverService> observers = GetTesselService<ObserverService>();
    if (!observers) {
        return "There is no battle log here.";
    }
    const std::string path = observers->DumpLogs(ObserverService::MANUAL_DUMP);
    // The path doubles as the result: an empty one is reported as a failed write.
    return path.empty() ? "The battle log could not be written: see the log." : "The battle log is in " + path;
}

} // namespace Halberd
