#include "server/FreshTokens.h"

#include "engine/crypto/Crypto.h"

namespace GameServer {

bool FreshTokens::Take(const std::string& session, const std::string& number)
{
    const std::scoped_lock lock(_mutex);
    const std::string* fresh = _numberBySession.Find(session);
    if (!fresh || !Crypto::AreEqual(*fresh, number)) {
        return false;
    }
    _numberBySession.Remove(session);
    return true;
}

void FreshTokens::Keep(const std::string& session, std::string number)
{
    const std::scoped_lock lock(_mutex);
    _numberBySession.Remove(session);
    while (_numberBySession.Size() >= MOST_SESSIONS) {
        _numberBySession.Remove(std::string(_numberBySession.begin()->key));
    }
    _numberBySession.Set(session, std::move(number));
}

} // namespace GameServer
