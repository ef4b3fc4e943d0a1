/*
 * Keeps one row per player: a hash that binds a token's number to the last activity carried out.
 * Checking works the hash out again from what the request brings and compares it with the row.
 */
#include "server/FreshTokens.h"

#include "base/text/Encodings.h"
#include "engine/crypto/Crypto.h"
#include "server/players/PlayerRecord.h"
#include "server/players/PlayerStore.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

// With number "ab" and last activity "c|d", this hashes "ab|c|d". A change in either part gives
// another hash, so a newer activity ends a token's freshness without its row being touched.
std::string Hash(const std::string& number, const std::string& lastCarriedOut)
{
    return Hex::Encode(Crypto::Sha256(fmt::format("{}|{}", number, lastCarriedOut)));
}

} // namespace

std::string FreshTokens::LastCarriedOut(const LastActivity& last)
{
    return fmt::format("{}|{}", last.requestHash, last.tokenHash);
}

FreshTokens::FreshTokens(PlayerStore& store) : _store(store)
{
    // A file of an older server, which kept them in memory, has none: after its start no token is fresh, until an
    // activity is carried out.
    _store.Transact(
        [&] { _store.Run("CREATE TABLE IF NOT EXISTS fresh_tokens (player TEXT PRIMARY KEY, token TEXT NOT NULL)"); },
        Durability::LATER);
}

bool FreshTokens::IsFresh(const std::string& playerId, const std::string& number,
                          const std::string& lastCarriedOut) const
{
    // A player without a row has no fresh token, so the answer is false.
    const std::optional<std::string> fresh = _store.Run("SELECT token FROM fresh_tokens WHERE player = ?", {playerId});
    return fresh && Crypto::AreEqual(*fresh, Hash(number, lastCarriedOut));
}

void FreshTokens::Keep(const std::string& playerId, const std::string& number, const std::string& lastCarriedOut)
{
    _store.Run("INSERT OR REPLACE INTO fresh_tokens (player, token) VALUES (?, ?)",
               {playerId, Hash(number, lastCarriedOut)});
}

void FreshTokens::Pass(const std::string& playerId, const std::string& taken, const std::string& next,
                       const std::string& lastCarriedOut)
{
    // The check and the write belong in one transaction: otherwise a token kept in between would
    // be overwritten.
    if (IsFresh(playerId, taken, lastCarriedOut)) {
        Keep(playerId, next, lastCarriedOut);
    }
}

} // namespace GameServer
