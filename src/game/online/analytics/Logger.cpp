/*
 * Writes each message to the console behind a tag for its level and the owner's type, with Enable
 * silencing all but errors.
 */
#include "game/online/analytics/Logger.h"

#include "base/log/Console.h"

namespace Halberd {

void Logger::Info(const std::string& message) const
{
    if (Enable) {
        Console::Log("[INFO][" + type + "] " + message);
    }
}

void Logger::Warn(const std::string& message) const
{
    if (Enable) {
        Console::Warning("[WARN][" + type + "] " + message);
    }
}

void Logger::Error(const std::string& message) const
{
    Console::Error("[ERR][" + type + "] " + message);
}

} // namespace Halberd
