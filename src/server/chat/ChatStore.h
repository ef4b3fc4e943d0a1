#pragma once

#include "base/json/Json.h"
#include "server/Namespace.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace GameServer {

class PlayerStore;

/// Who an access token of the chat service was handed to.
struct ChatGrant
{
    std::string playerId;
    std::string sessionId;
};

/// One entry of a log bucket as the service answers it: "id", "date" and "data" with "from", "fromName" and "message".
struct ChatEntry
{
    std::string from;
    std::string fromName;
    std::string message;
};

/// The shared document of a session's object bucket, and the revision that every write raises.
struct ChatDocument
{
    int64_t revision = 0;
    Json data;
};

/// The guilds' chat sessions, their buckets and the tokens that open them, in tables of the players' file, so that a
/// guild's route and its chat entries commit together. Tokens are kept as hashes; a token is worked out again from a
/// key of the deployment and a nonce of the grant, so that every answer of the game server hands out the same one.
/// Every call but the waits must be made inside one of `PlayerStore::Transact`.
class ChatStore
{
public:
    ChatStore(PlayerStore& store, std::string tokenKey);

    /// The guild's session, made on first use.
    std::string SessionOf(std::string_view guildId);
    std::optional<std::string> FindSession(std::string_view guildId) const;
    std::optional<std::string> GuildOf(std::string_view sessionId) const;

    /// Forgets the session of a guild that is no more, with its entries, document and grants.
    void DeleteSession(std::string_view guildId);

    /// The player's token for the session. It stays the same until it is revoked or the player moves to another.
    std::string Grant(std::string_view playerId, std::string_view sessionId);
    void Revoke(std::string_view playerId);
    std::optional<ChatGrant> FindGrant(std::string_view token) const;

    /// Appends at the bucket's next id, counted from 1, and returns that id.
    int Append(std::string_view sessionId, std::string_view bucket, const ChatEntry& entry, std::string_view date);

    /// The entries from `first` to `last`, both included, in id order, as the service answers them.
    Json::Array Entries(std::string_view sessionId, std::string_view bucket, int64_t first, int64_t last) const;
    std::optional<Json> FindEntry(std::string_view sessionId, std::string_view bucket, int id) const;
    int LastId(std::string_view sessionId, std::string_view bucket) const;

    void SetDocument(std::string_view sessionId, const Json& data);

    /// Revision 0 and null data before the first write.
    ChatDocument Document(std::string_view sessionId) const;

    // Changes, for the long polls. A poll takes the count before it reads, and waits for it to move.

    uint64_t ChangeCount() const;

    /// Returns at a change after `seen`, at the end of `limit`, when the store stops, or once `letGo` is asked to stop,
    /// as a held poll's is when it is let go.
    void WaitForChange(uint64_t seen, std::chrono::milliseconds limit, std::stop_token letGo) const;

    /// Wakes every wait for good, so that the server's threads can end.
    void Stop();
    bool IsStopped() const;

private:
    std::string TokenOf(std::string_view playerId, std::string_view sessionId, std::string_view nonce) const;
    void NoteChange();

    PlayerStore& _store;
    const std::string _tokenKey;

    mutable std::mutex _changeMutex;
    mutable std::condition_variable_any _changed;
    uint64_t _changeCount = 0;
    bool _isStopped = false;
};

} // namespace GameServer
