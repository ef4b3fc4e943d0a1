/*
 * Writes a chat entry as compact JSON, leaving out an empty from or message but always keeping
 * fromName.
 */
#include "game/online/chat/Message.h"

#include <fmt/format.h>

namespace Halberd {

std::string Message::Data() const
{
    std::string data = "{";
    if (!from.empty()) {
        // The comma can follow at once because fromName always comes next.
        data += fmt::format("\"from\":\"{}\",", from);
    }
    data += fmt::format("\"fromName\":\"{}\"", fromName);
    if (!message.empty()) {
        data += fmt::format(",\"message\":\"{}\"", message);
    }
    return data + "}";
}

} // namespace Halberd
