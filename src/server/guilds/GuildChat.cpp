/*
 * Turns guild records into calls on the chat store, with the session looked up from the guild's
 * id. On that session a member is granted a token, an entry is appended to a bucket, or the shared
 * document is replaced. Entries carry the caller's time as text.
 */
#include "server/guilds/GuildChat.h"

namespace GameServer {

std::string ToChatDate(DateTime time)
{
    // Z marks UTC in ISO 8601, so `time` must already be in UTC.
    return time.ToIsoText() + "Z";
}

GuildChat::GuildChat(PlayerStore& store, std::string tokenKey) : _chats(store, std::move(tokenKey)) {}

Json GuildChat::AccessOf(const GuildRecord& guild, std::string_view playerId)
{
    const std::string session = _chats.SessionOf(guild.id);
    return Json::Members{
        {"id", session},
        {"cluster", _cluster},
        {"qorvmobiAccessToken", _chats.Grant(playerId, session)},
    };
}

int GuildChat::Announce(const GuildRecord& guild, std::string_view bucket, std::string_view from,
                        std::string_view memberId, const GuildMemberRecord& member, DateTime now)
{
    // The sender is `from`, while the member gives the name and, as the text, their id. The record
    // is passed in, so the member need not be in `guild.members`.
    const ChatEntry entry{std::string(from), member.UniqueName(), std::string(memberId)};
    return _chats.Append(_chats.SessionOf(guild.id), bucket, entry, ToChatDate(now));
}

void GuildChat::Say(const GuildRecord& guild, std::string_view memberId, std::string_view text, DateTime now)
{
    // Here the name comes from the guild's own table, so the sender must be in it.
    const ChatEntry entry{std::string(memberId), guild.members.At(memberId).UniqueName(), std::string(text)};
    _chats.Append(_chats.SessionOf(guild.id), CHAT_BUCKET, entry, ToChatDate(now));
}

/// The document is the whole of the members' table, as the client replaces its own with it.
void GuildChat::Publish(const GuildRecord& guild)
{
    Json::Array members;
    for (const auto& [playerId, member] : guild.members) {
        members.push_back(GuildRecord::ToChatMemberJson(playerId, member));
    }
    const Json data = Json::Members{{"members", std::move(members)}, {"leaderboards", Json::Array()}};
    const std::string session = _chats.SessionOf(guild.id);

    // Every revision wakes every member's poll.
    if (_chats.Document(session).data != data) {
        _chats.SetDocument(session, data);
    }
}

} // namespace GameServer
