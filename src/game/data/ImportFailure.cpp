/*
 * Joins the summary, the exception's message, its console description and the unreadable text into
 * a single error entry, with the text of open length last.
 */
#include "game/data/ImportFailure.h"

#include "base/log/Console.h"
#include "engine/logging/LiveLogger.h"

#include <fmt/format.h>

namespace Halberd {

void LogImportFailure(std::string_view summary, const std::exception& exception, std::string_view body)
{
    LiveLogger::LogError(
        fmt::format("{}\nWith exception : {}\nWith stackTrace : {}\nBody of the failing instance is as follow : \n{}",
                    summary, exception.what(), Console::Describe(exception), body));
}

} // namespace Halberd
