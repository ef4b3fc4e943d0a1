#pragma once

#include "base/containers/OrderedMap.h"
#include "game/online/chat/GameSession.h"
#include "game/online/chat/GameSessionManager.h"

namespace Halberd {

/// The chat's way into the game-session service for one product: it starts the session manager and keeps the
/// sessions it knows. The guild chat uses only its start.
class MessageManager final : public Object
{
    DECLARE_TYPE(MessageManager, Object);

public:
    using OnInitialized = Delegate<void(const std::optional<std::string>&)>;

    /// Calls back with none, or with what went wrong.
    void Initialization(const std::string& productId, const std::string& sessionUrl, OnInitialized callback);

    std::vector<Ref<GameSession>> GameSessions() const;

private:
    void OnSessionManagerInit(const std::optional<std::string>& error);

    OnInitialized _callback;
    Ref<GameSessionManager> _sessionManager;
    OrderedMap<std::string, Ref<GameSession>> _sessions;
};

} // namespace Halberd
