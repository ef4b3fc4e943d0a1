#include "server/FreshTokens.h"

#include "engine/crypto/Crypto.h"

namespace GameServer {

bool FreshTokens::Take(const std::string& playerId, const std::string& number)
{
    const std::scoped_lock lock(_mutex);
    const std::string* fresh = _numberBySession.Find(playerId);
    if (!fresh || !Crypto::AreEqual(*fresh, number)) {
        return false;
    }
    _numberBySession.Remove(playerId);
    return true;
}

void FreshTokens::Keep(const std::string& playerId, std::string number)
{
    const std::scoped_lock lock(_mutex);
    _numberBySession.Remove(playerId);
    while (_numberBySession.Size() >= MOST_SESSIONS) {
        _numberBySession.Remove(std::string(_numberBySession.begin()->key));
    }
    _numberBySession.Set(playerId, std::move(number));
}

} // namespace GameServer
