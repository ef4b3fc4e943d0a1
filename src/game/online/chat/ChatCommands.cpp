/*
 * Builds the chat message command, testing the member for emptiness because the parameter has
 * already been moved from.
 */
#include "game/online/chat/ChatCommands.h"

#include "engine/logging/LiveLogger.h"

namespace Halberd {

SendChatMessageCommand::SendChatMessageCommand(std::string text) : messageText(std::move(text))
{
    if (messageText.empty()) {
        LiveLogger::LogWarning("Trying to send null or empty chat message.");
    }
}

} // namespace Halberd
