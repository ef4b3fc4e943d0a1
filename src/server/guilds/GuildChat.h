#pragma once

#include "server/chat/ChatStore.h"
#include "server/guilds/GuildRecord.h"

namespace GameServer {

/// What the game server does in its guilds' chat: it hands each member the access to their own guild's session,
/// writes the guild's events into its logs and keeps the session's shared document up to date with the members.
/// Every call must be made inside one of `PlayerStore::Transact`.
class GuildChat
{
public:
    static constexpr std::string_view OBJECT_BUCKET = "default";
    static constexpr std::string_view CHAT_BUCKET = "ChatBucket";
    static constexpr std::string_view LOG_BUCKET = "LogBucket";
    static constexpr std::string_view TRADE_BUCKET = "TradeBucket";

    GuildChat(PlayerStore& store, std::string tokenKey);

    ChatStore& Store() { return _chats; }
    const ChatStore& Store() const { return _chats; }

    /// "127.0.0.1:4712/meridian": the service's address without its scheme. Set it before the first request.
    void SetCluster(std::string cluster) { _cluster = std::move(cluster); }
    const std::string& Cluster() const { return _cluster; }

    /// "chat" of the member's own guild: the session, the cluster and the member's token.
    Json AccessOf(const GuildRecord& guild, std::string_view playerId);

    /// Writes a system entry about a member into a log bucket, named as they were then, and returns its id.
    int Announce(const GuildRecord& guild, std::string_view bucket, std::string_view from, std::string_view memberId,
                 const GuildMemberRecord& member, DateTime now);

    /// A member's own message, as the chat service stores it.
    void Say(const GuildRecord& guild, std::string_view memberId, std::string_view text, DateTime now);

    /// Rewrites the shared document with the guild's members.
    void Publish(const GuildRecord& guild);

    /// The player's token no longer opens anything.
    void Revoke(std::string_view playerId) { _chats.Revoke(playerId); }

    void Disband(std::string_view guildId) { _chats.DeleteSession(guildId); }

private:
    ChatStore _chats;
    std::string _cluster;
};

/// A date as the chat service writes it, which the client's parser reads.
std::string ToChatDate(DateTime time);

} // namespace GameServer
