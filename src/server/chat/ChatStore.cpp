/*
 * Keeps the guilds' chat in four tables of the players' store and wakes long polls when it
 * changes. A guild maps to a session id, and entries, documents and grants hang on that id alone.
 * Appending, writing a document, revoking and deleting a session end in NoteChange, which raises a
 * counter in memory that WaitForChange watches. The counter and the stop flag have a mutex of
 * their own, while the rows rely on the caller's transaction.
 */
#include "server/chat/ChatStore.h"

#include "base/text/Encodings.h"
#include "base/text/Numbers.h"
#include "engine/crypto/Crypto.h"
#include "server/players/PlayerStore.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

// Written as hex, 16 bytes become 32 characters.
constexpr size_t NONCE_BYTES = 16;

// Unsalted, so the same token gives the same hash and FindGrant can look it up by equality.
std::string Hash(std::string_view token)
{
    return Hex::Encode(Crypto::Sha256(token));
}

/// Letters and digits only, so that it goes into a form as it is.
std::string NewIdentifier()
{
    return Hex::Encode(Crypto::RandomBytes(NONCE_BYTES));
}

} // namespace

ChatStore::ChatStore(PlayerStore& store, std::string tokenKey) : _store(store), _tokenKey(std::move(tokenKey))
{
    _store.Transact(
        [&] {
            _store.Run(
                "CREATE TABLE IF NOT EXISTS chat_sessions (guild TEXT PRIMARY KEY, session TEXT NOT NULL UNIQUE)");
            _store.Run("CREATE TABLE IF NOT EXISTS chat_entries (session TEXT NOT NULL, bucket TEXT NOT NULL, "
                       "id INTEGER NOT NULL, record TEXT NOT NULL, PRIMARY KEY (session, bucket, id))");
            _store.Run(
                "CREATE TABLE IF NOT EXISTS chat_documents (session TEXT PRIMARY KEY, revision INTEGER NOT NULL, "
                "data TEXT NOT NULL)");
            // With the player as the key there is one grant for each player, which is what lets
            // Grant replace the old one in a single statement.
            _store.Run("CREATE TABLE IF NOT EXISTS chat_grants (player TEXT PRIMARY KEY, session TEXT NOT NULL, "
                       "nonce TEXT NOT NULL, token TEXT NOT NULL UNIQUE)");
        },
        Durability::LATER);
}

std::string ChatStore::SessionOf(std::string_view guildId)
{
    // The look-up and the insert below must share a transaction: otherwise two callers could both
    // find nothing, and the second insert would break the guild's primary key.
    if (std::optional<std::string> session = FindSession(guildId)) {
        return *session;
    }
    const std::string session = NewIdentifier();
    _store.Run("INSERT INTO chat_sessions (guild, session) VALUES (?, ?)", {guildId, session});
    return session;
}

std::optional<std::string> ChatStore::FindSession(std::string_view guildId) const
{
    return _store.Run("SELECT session FROM chat_sessions WHERE guild = ?", {guildId});
}

std::optional<std::string> ChatStore::GuildOf(std::string_view sessionId) const
{
    return _store.Run("SELECT guild FROM chat_sessions WHERE session = ?", {sessionId});
}

void ChatStore::DeleteSession(std::string_view guildId)
{
    // The other tables know only the session, so its id is looked up before anything is deleted. A
    // guild without a session changes nothing and wakes no poll.
    const std::optional<std::string> session = FindSession(guildId);
    if (!session) {
        return;
    }
    _store.Run("DELETE FROM chat_entries WHERE session = ?", {*session});
    _store.Run("DELETE FROM chat_documents WHERE session = ?", {*session});
    _store.Run("DELETE FROM chat_grants WHERE session = ?", {*session});
    _store.Run("DELETE FROM chat_sessions WHERE guild = ?", {guildId});
    NoteChange();
}

std::string ChatStore::Grant(std::string_view playerId, std::string_view sessionId)
{
    // Both player and session must match. Asking again for the same session finds the nonce and
    // works out the same token; asking for another finds none, and the new row then replaces the
    // old, whose token FindGrant no longer knows. This needs an unchanged token key, as under
    // another key the token worked out would not match the stored hash.
    const std::optional<std::string> granted =
        _store.Run("SELECT nonce FROM chat_grants WHERE player = ? AND session = ?", {playerId, sessionId});
    if (granted) {
        return TokenOf(playerId, sessionId, *granted);
    }
    const std::string nonce = NewIdentifier();
    const std::string token = TokenOf(playerId, sessionId, nonce);
    _store.Run("INSERT OR REPLACE INTO chat_grants (player, session, nonce, token) VALUES (?, ?, ?, ?)",
               {playerId, sessionId, nonce, Hash(token)});
    return token;
}

void ChatStore::Revoke(std::string_view playerId)
{
    _store.Run("DELETE FROM chat_grants WHERE player = ?", {playerId});
    // Woken polls can then see through FindGrant that the token is gone.
    NoteChange();
}

std::optional<ChatGrant> ChatStore::FindGrant(std::string_view token) const
{
    const std::string hash = Hash(token);
    const std::optional<std::string> player = _store.Run("SELECT player FROM chat_grants WHERE token = ?", {hash});
    if (!player) {
        return std::nullopt;
    }
    // The second query can be dereferenced because the same transaction has just found the row and
    // its session is never null.
    return ChatGrant{*player, *_store.Run("SELECT session FROM chat_grants WHERE token = ?", {hash})};
}

int ChatStore::Append(std::string_view sessionId, std::string_view bucket, const ChatEntry& entry,
                      std::string_view date)
{
    // Ids count separately for each bucket of a session: an empty bucket has last id 0 and starts
    // at 1, and one that ends at 7 goes on with 8. The id is stored twice, in the record for the
    // answer and in the column for ranges and order.
    const int id = LastId(sessionId, bucket) + 1;
    const Json record = Json::Members{
        {"id", id},
        {"date", date},
        {"data", Json::Members{{"from", entry.from}, {"fromName", entry.fromName}, {"message", entry.message}}},
    };
    _store.Run("INSERT INTO chat_entries (session, bucket, id, record) VALUES (?, ?, ?, ?)",
               {sessionId, bucket, std::to_string(id), record.ToText()});
    NoteChange();
    return id;
}

Json::Array ChatStore::Entries(std::string_view sessionId, std::string_view bucket, int64_t first, int64_t last) const
{
    Json::Array entries;
    // Both bounds count, so 3 to 5 gives at most three entries, and a `first` above `last` gives
    // none.
    const std::vector<std::string> records =
        _store.Rows("SELECT record FROM chat_entries WHERE session = ? AND bucket = ? AND id BETWEEN ? AND ? "
                    "ORDER BY id",
                    {sessionId, bucket, std::to_string(first), std::to_string(last)});
    for (const std::string& record : records) {
        entries.push_back(Json::Parse(record));
    }
    return entries;
}

std::optional<Json> ChatStore::FindEntry(std::string_view sessionId, std::string_view bucket, int id) const
{
    const std::optional<std::string> record =
        _store.Run("SELECT record FROM chat_entries WHERE session = ? AND bucket = ? AND id = ?",
                   {sessionId, bucket, std::to_string(id)});
    return record ? std::optional(Json::Parse(*record)) : std::nullopt;
}

int ChatStore::LastId(std::string_view sessionId, std::string_view bucket) const
{
    // The maximum over no rows is NULL, which coalesce turns into 0.
    const std::optional<std::string> last = _store.Run(
        "SELECT coalesce(max(id), 0) FROM chat_entries WHERE session = ? AND bucket = ?", {sessionId, bucket});
    return Numbers::Parse<int>(last.value_or("0"));
}

void ChatStore::SetDocument(std::string_view sessionId, const Json& data)
{
    // Document gives revision 0 when there is no row, so the first write stores 1 and the next 2.
    // The row is replaced whole, and earlier data is not kept.
    const std::string revision = std::to_string(Document(sessionId).revision + 1);
    _store.Run("INSERT OR REPLACE INTO chat_documents (session, revision, data) VALUES (?, ?, ?)",
               {sessionId, revision, data.ToText()});
    NoteChange();
}

ChatDocument ChatStore::Document(std::string_view sessionId) const
{
    const std::optional<std::string> revision =
        _store.Run("SELECT revision FROM chat_documents WHERE session = ?", {sessionId});
    if (!revision) {
        return {};
    }
    const std::string data = *_store.Run("SELECT data FROM chat_documents WHERE session = ?", {sessionId});
    return {Numbers::Parse<int64_t>(*revision), Json::Parse(data)};
}

uint64_t ChatStore::ChangeCount() const
{
    const std::scoped_lock lock(_changeMutex);
    return _changeCount;
}

void ChatStore::WaitForChange(uint64_t seen, std::chrono::milliseconds limit, std::stop_token letGo) const
{
    std::unique_lock lock(_changeMutex);
    // The condition is tested before sleeping: if `seen` is 4 and a write has made the count 5
    // meanwhile, the call returns at once. The count covers all sessions and the call does not
    // tell why it returned, so a caller must read again to learn whether its own session changed.
    _changed.wait_for(lock, letGo, limit, [&] { return _isStopped || _changeCount != seen; });
}

void ChatStore::Stop()
{
    const std::scoped_lock lock(_changeMutex);
    // Never reset, so later waits return at once as well.
    _isStopped = true;
    _changed.notify_all();
}

bool ChatStore::IsStopped() const
{
    const std::scoped_lock lock(_changeMutex);
    return _isStopped;
}

std::string ChatStore::TokenOf(std::string_view playerId, std::string_view sessionId, std::string_view nonce) const
{
    // The slashes keep the parts apart, as sessions and nonces made here are hex digits only. The
    // nonce in the table does not yield the token without the key.
    return Hex::Encode(Crypto::HmacSha256(_tokenKey, fmt::format("{}/{}/{}", playerId, sessionId, nonce)));
}

/// Made inside the writer's transaction: a woken poll reads once that has committed, since it needs the store too.
void ChatStore::NoteChange()
{
    // Waiters test the count under this same mutex, so a change cannot slip in between their test
    // and their sleep.
    const std::scoped_lock lock(_changeMutex);
    ++_changeCount;
    _changed.notify_all();
}

} // namespace GameServer
