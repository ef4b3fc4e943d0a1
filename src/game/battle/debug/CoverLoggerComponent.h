#pragma once

#include "base/math/Color.h"
#include "base/math/Vector.h"
#include "engine/scene/Component.h"

namespace Quillon {
class Agent;
class SmartObject;
} // namespace Quillon

namespace Halberd {

/// Keeps, for whoever tunes the deployment, where each soldier stood when it was deployed and the cover it went to,
/// with the arena's spawn points; and, in builds with LOG_COVER_FINDING, lets the K key kill the target of the
/// watched blue soldier.
class CoverLoggerComponent final : public Engine::Component
{
    DECLARE_TYPE(CoverLoggerComponent, Engine::Component);

public:
    static constexpr char OBJECT_NAME[] = "CoverLogger";

    /// Where a soldier stood when it was registered, and the cover it went to, in the order of their first
    /// registration.
    using Deploys = std::vector<std::pair<Vector3, Vector3>>;

    /// The current component, made on a new "CoverLogger" object when there is none.
    static CoverLoggerComponent& instance();

    /// A spawn position already there takes the new cover.
    void RegisterDeploy(const Quillon::Agent& agent, const Quillon::SmartObject& cover);
    void Reset();

    /// The watched blue soldier's target dies, in the frame the K key goes down.
    static void ConditionalDebugKillBlueTarget();

    const Deploys& blueSpawnToBlueDeploy() const { return _blueSpawnToBlueDeploy; }
    const Deploys& redSpawnToRedDeploy() const { return _redSpawnToRedDeploy; }
    const std::vector<Vector3>& blueSpawnPositions() const { return _blueSpawnPosition; }
    const std::vector<Vector3>& redSpawnPositions() const { return _redSpawnPosition; }

    /// The configuration's spawns are the player's; the enemy's mirror them across the arena's middle. Done on start,
    /// and again by whoever reads them from a logger that may not have started yet.
    void ReadSpawnPoints();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Deploys _blueSpawnToBlueDeploy;
    Deploys _redSpawnToRedDeploy;
    Color _pink = Color::FromBytes(255, 174, 201, 255);
    Color _blueTransparent = Color::FromBytes(0, 0, 255, 50);
    Color _redTransparent = Color::FromBytes(255, 0, 0, 50);
    std::vector<Vector3> _redSpawnPosition;
    std::vector<Vector3> _blueSpawnPosition;
};

} // namespace Halberd
