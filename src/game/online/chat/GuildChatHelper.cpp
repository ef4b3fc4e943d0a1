/*
 * Names guild members for the chat and picks the tone of a system entry from its type, looking
 * into the text only for the end of a war.
 */
#include "game/online/chat/GuildChatHelper.h"

#include "base/text/Numbers.h"
#include "game/data/guild/GuildMemberConfig.h"
#include "game/helpers/text/PlayerNames.h"

namespace Halberd::GuildChatHelper {

std::string GetUniqueName(const GuildMemberConfig& member)
{
    return PlayerNames::Plain(member.username, member.hashtag);
}

SystemMessageFeedback IsPositiveMessage(std::string_view messageType, std::string_view message)
{
    using enum SystemMessageFeedback;
    if (messageType == SYSTEM_PROMOTE || messageType == SYSTEM_JOIN) {
        return POSITIVE;
    }
    if (messageType == SYSTEM_DEMOTE || messageType == SYSTEM_LEAVE || messageType == SYSTEM_KICK ||
        messageType == SYSTEM_ERROR) {
        return NEGATIVE;
    }
    if (messageType == SYSTEM_WAR_ENDED) {
        // The text is read as a number: "1" is POSITIVE, while "0", any other number and
        // unreadable text are NEGATIVE.
        return Numbers::TryParse<int>(message).value_or(0) == 1 ? POSITIVE : NEGATIVE;
    }
    return NORMAL;
}

} // namespace Halberd::GuildChatHelper
