#pragma once

#include "base/containers/OrderedMap.h"
#include "base/object/InstanceCounter.h"
#include "game/online/chat/GameSession.h"
#include "game/online/chat/GameSessionManager.h"

namespace Halberd {

/// The chat's way into the game-session service for one product: it starts the session manager, and creates, lists and
/// joins sessions, keeping those it knows by id. The guild chat uses only its start.
class MessageManager final : public Object
{
    DECLARE_TYPE(MessageManager, Object);

public:
    using OnInitialized = Delegate<void(const std::optional<std::string>&)>;
    using OnResult = Delegate<void(const std::optional<std::string>&)>;

    /// None or what went wrong; the session's id and its bucket's name on success.
    using OnChatCreated = Delegate<void(const std::optional<std::string>&, const std::optional<std::string>&,
                                        const std::optional<std::string>&)>;

    /// The log bucket of a chat that CreateChat makes.
    static constexpr char CHAT_BUCKET[] = "Chat";

    /// Calls back with none, or with what went wrong.
    void Initialization(const std::string& productId, const std::string& sessionUrl, OnInitialized callback);

    std::vector<Ref<GameSession>> GameSessions() const;

    /// A session for the participants, with a log bucket.
    void CreateChat(OnChatCreated callback, const std::vector<std::string>& participants);
    void UpdateListSession(OnResult callback);

    /// Joins, then lists the sessions and the joined one's buckets.
    void JoinSession(OnResult callback, const std::string& sessionId);

private:
    void OnSessionManagerInit(const std::optional<std::string>& error);
    void Record(const std::vector<Ref<GameSession>>& sessions);

    OnInitialized _callback;
    Ref<GameSessionManager> _sessionManager;
    OrderedMap<std::string, Ref<GameSession>> _sessions;

    /// So that a test tells a manager that outlives its connection.
    [[no_unique_address]] InstanceCounter<MessageManager> _instances;
};

} // namespace Halberd
