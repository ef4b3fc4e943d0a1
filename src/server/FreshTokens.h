#pragma once

#include "server/Namespace.h"

#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

namespace GameServer {

/// The game server's fresh tokens: one to a session, given by an answer and seen by nobody but its reader until a
/// request comes with it. Only a fresh token may carry out again an activity that was carried out already, since the
/// client may well send the same one twice in one second; any other may have been read on the way. Kept in memory,
/// so that a pull does not wait for the disk: after a start no token is fresh, until an activity is carried out. Any
/// thread may call it.
class FreshTokens
{
public:
    /// The sessions whose fresh token is kept; the oldest go first, and their tokens are fresh no longer.
    static constexpr int MOST_SESSIONS = 10'000;

    /// Whether `number` is that of the session's fresh token, which is then fresh no longer; another number leaves it
    /// fresh, as its answer does not show it. The session is known by its player's id, as a player has one at a time.
    bool Take(const std::string& playerId, const std::string& number);

    void Keep(const std::string& playerId, std::string number);

private:
    /// A session's fresh token.
    struct Fresh
    {
        std::string playerId;
        std::string number;
    };

    /// Drops the session's token. Under the mutex.
    void Forget(const std::string& playerId);

    std::mutex _mutex;
    /// Oldest first, and each found through the index, so that a token is kept, taken and dropped in constant time
    /// however many sessions there are.
    std::list<Fresh> _byAge;
    std::unordered_map<std::string, std::list<Fresh>::iterator> _bySession;
};

} // namespace GameServer
