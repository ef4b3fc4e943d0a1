#pragma once

#include "base/object/Delegate.h"
#include "base/tasks/Task.h"
#include "base/types/Type.h"

#include <optional>

namespace Halberd {

class GameSession;

/// The game-session service's address that the last manager was given, one for the whole process, as
/// Global<GameSessionAddress>().
struct GameSessionAddress
{
    std::string url;
};

/// Learns the clusters of the game-session service for one product, and starts, lists and joins its sessions. Each
/// operation calls back once, on the main thread, with none or what went wrong.
class GameSessionManager final : public Object
{
    DECLARE_TYPE(GameSessionManager, Object);

public:
    /// None, or what went wrong.
    using OnGameSessionManagerInit = Delegate<void(const std::optional<std::string>&)>;
    using OnGameSessionCreated = Delegate<void(const Ref<GameSession>&, const std::optional<std::string>&)>;
    using OnGameSessionListed = Delegate<void(const std::vector<Ref<GameSession>>&, const std::optional<std::string>&)>;
    using OnGameSessionJoined = Delegate<void(const std::optional<std::string>&)>;

    /// Asks for the clusters. An answer that cannot be read calls nobody back.
    void Initialization(std::string meridianProductId, std::string gameSessionUrl, OnGameSessionManagerInit callback);

    /// Does nothing before the clusters are known. `allowed` are the ids of those admitted.
    void CreateGameSession(OnGameSessionCreated callback, const std::vector<std::string>& allowed,
                           std::optional<std::string> expirationInSecond = std::nullopt,
                           std::optional<std::string> portal = std::nullopt,
                           std::optional<std::string> matchmaking = std::nullopt);

    /// Of one cluster, or of each known one, in turn.
    void ListGameSession(OnGameSessionListed callback, std::optional<std::string> cluster = std::nullopt);
    void JoinSession(OnGameSessionJoined callback, const std::string& sessionId);

    static const std::string& GetSessionURL();

    bool IsInit() const { return _isInit; }

    /// Each with "https://" in front.
    const std::vector<std::string>& Clusters() const { return _clusters; }

private:
    Task<> ListGameClusterRoutine(OnGameSessionManagerInit callback);
    Task<> CreateGameSessionRoutine(OnGameSessionCreated callback, std::string allowed,
                                    std::optional<std::string> expirationInSecond, std::string portal,
                                    std::optional<std::string> matchmaking);
    Task<> ListGameSessionRoutine(OnGameSessionListed callback, std::vector<std::string> clusters);
    Task<> JoinSessionRoutine(OnGameSessionJoined callback, std::string sessionId);

    std::string _meridianProductId;
    std::vector<std::string> _clusters;
    bool _isInit = false;
};

} // namespace Halberd
