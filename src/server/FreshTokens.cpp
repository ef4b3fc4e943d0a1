#include "server/FreshTokens.h"

#include "engine/crypto/Crypto.h"

namespace GameServer {

bool FreshTokens::Take(const std::string& playerId, const std::string& number)
{
    const std::scoped_lock lock(_mutex);
    const auto found = _bySession.find(playerId);
    if (found == _bySession.end() || !Crypto::AreEqual(found->second->number, number)) {
        return false;
    }
    Forget(playerId);
    return true;
}

void FreshTokens::Keep(const std::string& playerId, std::string number)
{
    const std::scoped_lock lock(_mutex);
    Forget(playerId);
    while (_byAge.size() >= static_cast<size_t>(MOST_SESSIONS)) {
        Forget(_byAge.front().playerId);
    }
    _byAge.push_back({.playerId = playerId, .number = std::move(number)});
    _bySession.emplace(playerId, std::prev(_byAge.end()));
}

void FreshTokens::Forget(const std::string& playerId)
{
    const auto found = _bySession.find(playerId);
    if (found == _bySession.end()) {
        return;
    }
    const std::list<Fresh>::iterator fresh = found->second;
    _bySession.erase(found);
    _byAge.erase(fresh);
}

} // namespace GameServer
