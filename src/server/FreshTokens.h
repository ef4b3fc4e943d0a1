#pragma once

#include "server/Namespace.h"

#include <string>

namespace GameServer {

class PlayerStore;
struct LastActivity;

/// The game server's fresh tokens: one to a session, given by an answer and seen by nobody but its reader until a
/// request comes with it. Only a fresh token may carry out again an activity that was carried out already, since the
/// client may well send the same one twice in one second; any other may have been read on the way. A token is fresh
/// until the answer to a request under it gives the next: a request that fails, or is refused without an answer, gives
/// none, and leaves the token that it came with fresh, as nothing under it was carried out. Kept in the players' file,
/// as hashes, so that a start knows them. Everything but the constructor runs inside one of the store's transactions.
///
/// A token is fresh only beside the activity that was the player's last when it was made fresh (`LastCarriedOut`): an
/// older server, which keeps its fresh tokens in memory alone, may have carried out others under the same file since,
/// and then a copy of one of them under the token that the file still names would be carried out again.
class FreshTokens
{
public:
    /// What of the player's last activity carried out a fresh token is kept beside: its request and its token.
    static std::string LastCarriedOut(const LastActivity& last);

    explicit FreshTokens(PlayerStore& store);

    /// Whether `number` is that of the session's fresh token, and `lastCarriedOut` what it was made fresh beside. The
    /// session is known by its player's id, as a player has one at a time.
    bool IsFresh(const std::string& playerId, const std::string& number, const std::string& lastCarriedOut) const;

    /// Makes `number` the session's fresh token, in place of any other.
    void Keep(const std::string& playerId, const std::string& number, const std::string& lastCarriedOut);

    /// Makes `next` the session's fresh token in place of `taken`, if `taken` is the fresh one still.
    void Pass(const std::string& playerId, const std::string& taken, const std::string& next,
              const std::string& lastCarriedOut);

private:
    PlayerStore& _store;
};

} // namespace GameServer
