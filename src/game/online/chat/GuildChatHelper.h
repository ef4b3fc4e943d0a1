#pragma once

#include "base/Namespaces.h"
#include "game/data/guild/GuildChatSenders.h"

#include <string>

namespace Halberd {

class GuildMemberConfig;

/// The display tone of a system entry.
enum class SystemMessageFeedback
{
    NORMAL,
    POSITIVE,
    NEGATIVE,
};

/// The guild chat's vocabulary: the senders of the system's entries and the codes that close its error texts.
namespace GuildChatHelper {

using namespace GuildChatSenders;

inline constexpr int ERROR_1_GAME_SESSION_NOT_FOUND = 1;
inline constexpr int ERROR_2_NO_GAME_SESSION_DEFINED = 2;
inline constexpr int ERROR_3_CLUSTER_EMPTY = 3;
inline constexpr int ERROR_4_INITIAL_CONFIG_NULL = 4;
inline constexpr int ERROR_5_MESSAGE_MANAGER_FAIL_INIT = 5;
inline constexpr int ERROR_6_BUCKET_NOT_FOUND = 6;
inline constexpr int ERROR_7_DEFAULT_BUCKET_NOT_FOUND = 7;
inline constexpr int ERROR_8_BUCKET_FETCH_DATA_FAILED = 8;
inline constexpr int ERROR_9_BUCKET_WRITE_DATA_PARSE_ERROR = 9;
inline constexpr int ERROR_10_BUCKET_WRITE_DATA_FAILED = 10;
inline constexpr int ERROR_11_DEFAULT_BUCKET_READ_FAILED = 11;
inline constexpr int ERROR_12_DEFAULT_BUCKET_READ_PARSE_FAIL = 12;
inline constexpr int ERROR_13_BUCKET_READ_FAIL = 13;

/// "username #hashtag", plain: the member's identity in the chat.
std::string GetUniqueName(const GuildMemberConfig& member);

SystemMessageFeedback IsPositiveMessage(std::string_view messageType, std::string_view message);

} // namespace GuildChatHelper
} // namespace Halberd
