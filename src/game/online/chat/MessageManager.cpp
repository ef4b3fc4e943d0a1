#include "game/online/chat/MessageManager.h"

namespace Halberd {

void MessageManager::Initialization(const std::string& productId, const std::string& sessionUrl, OnInitialized callback)
{
    _callback = callback;
    _sessionManager = New<GameSessionManager>();
    _sessionManager->Initialization(productId, sessionUrl, {this, &MessageManager::OnSessionManagerInit});
    _sessions.Clear();
}

std::vector<Ref<GameSession>> MessageManager::GameSessions() const
{
    return _sessions.Values();
}

void MessageManager::OnSessionManagerInit(const std::optional<std::string>& error)
{
    _callback(error && !error->empty() ? error : std::nullopt);
}

} // namespace Halberd
