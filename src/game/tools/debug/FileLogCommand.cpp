/*
 * Answers the "filelog" console command. Both forms of Run get their text from Answer and differ
 * only in where it goes: to the log or to the console's history.
 */
#include "game/tools/debug/FileLogCommand.h"

#include "base/log/Console.h"
#include "base/text/Strings.h"
#include "game/helpers/logs/FileLog.h"
#include "game/tools/console/ConsoleMarks.h"
#include "game/tools/console/History.h"

namespace Halberd {

void FileLogCommand::Describe(TypeBuilder<FileLogCommand>& type)
{
    type.Mark(Pellam::DisplayName{NAME, DESCRIPTION});
    type.Mark(Pellam::SingleInstanceAttribute());
}

void FileLogCommand::Run(std::string_view parameters)
{
    Console::Log("[FileLog] " + Answer(parameters));
}

void FileLogCommand::Run(std::string_view parameters, Pellam::History& history)
{
    history.PushRecord({Pellam::HistoryRecordType::Output, Answer(parameters)});
}

std::string FileLogCommand::Answer(std::string_view parameters)
{
    if (Strings::Trim(parameters) != "write") {
        return DESCRIPTION;
    }
    // Outside a template the branch not taken is still compiled, so FileLog::Write must be
    // declared in builds without the log too.
    if constexpr (FileLog::IS_ON) {
        return "The file logs are in " + FileLog::Write();
    } else {
        return "This build keeps no file log: FILELOG is not among its log switches.";
    }
}

} // namespace Halberd
