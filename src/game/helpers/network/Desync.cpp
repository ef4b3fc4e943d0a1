/*
 * Ends a failed look-up: the key and index versions only word the message, then pass it to
 * ThrowExceptionWithDesync, which pushes the restart command, logs and throws.
 */
#include "game/helpers/network/Desync.h"

#include "engine/logging/LiveLogger.h"
#include "framework/game/Game.h"
#include "game/helpers/network/ShowDesyncPopupAndRestartCommand.h"

#include <fmt/format.h>

namespace Halberd {

void ThrowExceptionWithDesync(const std::string& message)
{
    const KeyNotFoundError error(message);
    // The command is pushed and the error logged before the throw, since nothing after it runs;
    // one error object serves both log and throw.
    Game::Instance().dispatcher.Push(ShowDesyncPopupAndRestartCommand());
    LiveLogger::LogError("[ERROR] GetValueOrDesync: " + message, error);
    throw error;
}

void ThrowKeyDesync(std::string_view key, std::string_view mapName, std::string_view caller)
{
    ThrowExceptionWithDesync(
        fmt::format("Unable to find key = {0}, in dictionary {1}, trace {2}", key, mapName, caller));
}

void ThrowIndexDesync(int index, std::string_view listName, std::string_view caller)
{
    ThrowExceptionWithDesync(
        fmt::format("Unable to find value for index {0}, in list {1}, trace {2}", index, listName, caller));
}

} // namespace Halberd
