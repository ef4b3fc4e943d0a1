#pragma once

#include "base/object/Delegate.h"
#include "base/tasks/Task.h"
#include "base/types/Type.h"

namespace Halberd {

/// The game-session service's address that the last manager was given, one for the whole process, as
/// Global<GameSessionAddress>().
struct GameSessionAddress
{
    std::string url;
};

/// Learns the clusters of the game-session service for one product.
class GameSessionManager final : public Object
{
    DECLARE_TYPE(GameSessionManager, Object);

public:
    /// None, or what went wrong.
    using OnGameSessionManagerInit = Delegate<void(const std::optional<std::string>&)>;

    /// Asks for the clusters. An answer that cannot be read calls nobody back.
    void Initialization(std::string meridianProductId, std::string gameSessionUrl, OnGameSessionManagerInit callback);

    static const std::string& GetSessionURL();

    bool IsInit() const { return _isInit; }

    /// Each with "https://" in front.
    const std::vector<std::string>& Clusters() const { return _clusters; }

private:
    Task<> ListGameClusterRoutine(OnGameSessionManagerInit callback);

    std::string _meridianProductId;
    std::vector<std::string> _clusters;
    bool _isInit = false;
};

} // namespace Halberd
