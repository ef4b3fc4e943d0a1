#include "server/FreshTokens.h"

#include "base/text/Encodings.h"
#include "engine/crypto/Crypto.h"
#include "server/players/PlayerStore.h"

namespace GameServer {
namespace {

std::string Hash(const std::string& number)
{
    return Hex::Encode(Crypto::Sha256(number));
}

} // namespace

FreshTokens::FreshTokens(PlayerStore& store) : _store(store)
{
    // A file of an older server, which kept them in memory, has none: after its start no token is fresh, until an
    // activity is carried out.
    _store.Transact(
        [&] { _store.Run("CREATE TABLE IF NOT EXISTS fresh_tokens (player TEXT PRIMARY KEY, token TEXT NOT NULL)"); },
        Durability::LATER);
}

bool FreshTokens::IsFresh(const std::string& playerId, const std::string& number) const
{
    const std::optional<std::string> fresh = _store.Run("SELECT token FROM fresh_tokens WHERE player = ?", {playerId});
    return fresh && Crypto::AreEqual(*fresh, Hash(number));
}

void FreshTokens::Keep(const std::string& playerId, const std::string& number)
{
    _store.Run("INSERT OR REPLACE INTO fresh_tokens (player, token) VALUES (?, ?)", {playerId, Hash(number)});
}

void FreshTokens::Pass(const std::string& playerId, const std::string& taken, const std::string& next)
{
    if (IsFresh(playerId, taken)) {
        Keep(playerId, next);
    }
}

} // namespace GameServer
