#include "game/online/chat/GuildChatHelper.h"

#include "base/text/Bidi.h"
#include "base/text/Numbers.h"
#include "game/data/guild/GuildMemberConfig.h"

#include <algorithm>

namespace Halberd::GuildChatHelper {

std::string GetUniqueName(const GuildMemberConfig& member)
{
    return member.username + " #" + std::to_string(member.hashtag);
}

std::string ShownSenderName(std::string_view uniqueName)
{
    const std::size_t mark = uniqueName.rfind('#');
    const std::string_view number = mark == std::string_view::npos ? "" : uniqueName.substr(mark + 1);
    if (number.empty() || !std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; })) {
        return Bidi::Isolate(uniqueName);
    }
    std::string_view name = uniqueName.substr(0, mark);
    const std::size_t blanks = name.size() - (name.find_last_not_of(' ') + 1);
    name.remove_suffix(blanks);
    return Bidi::Isolate(name) + std::string(uniqueName.substr(name.size()));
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
        return Numbers::TryParse<int>(message).value_or(0) == 1 ? POSITIVE : NEGATIVE;
    }
    return NORMAL;
}

} // namespace Halberd::GuildChatHelper
