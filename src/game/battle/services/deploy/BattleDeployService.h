#pragma once

#include "game/data/battle/BattleStateType.h"
#include "game/net/bridge/VantorComplientService.h"

#include <set>

namespace Quillon {
class Agent;
class ArchetypeModule;
class SmartObject;
} // namespace Quillon

namespace Halberd {

class ArenaConfigModel;
class BattleModel;
class BattleSoldiersModel;
class SoldierAgent;
class TacticalDeployModel;
class UIModel;

/// Places the soldiers of a wave on the spawn positions of their grid slots, starts the deployer supervisor that sends
/// them to their grid points and covers, and counts those still on their way, so that the intro and the end of a
/// transition know when the deployment is over. When the fight starts it takes the deploy and idle tags off them.
class BattleDeployService final : public VantorComplientService
{
    DECLARE_TYPE(BattleDeployService, VantorComplientService);

public:
    using Soldiers = std::vector<Ref<SoldierAgent>>;

    /// Puts each soldier at the spawn position of its slot in the current wave.
    void PlaceTeamSoldiers(const Soldiers& soldiers);

    /// Starts a deployment, unless one is running.
    void StartDeployerSupervisor();

    int numberOfSoldierGoingToCover() const { return _numberOfSoldierGoingToCover; }
    const std::set<uint32_t>& soldierIdGoingToCover() const { return _soldierIdGoingToCover; }

    /// Lifts the default block of the whole interface.
    void UnlockUI();

    void WaveTransitionRepositionning(const Soldiers& soldiers);

    /// The agent's cover, or the cover it is deploying to; null when it has neither.
    static Ref<Quillon::SmartObject> FindDeployCoverForAgent(Quillon::Agent& agent);

private:
    void Start() override;
    void Destroy() override;
    void OnCustomTesselReady() override;
    int GetSpawnIndex(const SoldierAgent& soldier, OrderedMap<int, uint32_t>& gridPositions);
    Vector3 GetSpawnPosition(int gridIndex, std::string_view teamName) const;
    void LookForSoldierGoingToCover();
    void SoldierAwakeHandler(Quillon::ArchetypeModule& archetype);
    void DeployTagRemoved(Quillon::ArchetypeModule& archetype);
    void BattleModel_BattleStateChanged(BattleStateType state);
    void UnsetDeployIdleOnAllSoldiers(std::string_view teamName);
    static void UnsetDeployIdleSoldier(const SoldierAgent& soldier);

    Handle<Quillon::ArchetypeModule> _deployerArchetype;
    int _numberOfSoldierGoingToCover = 0;
    std::set<uint32_t> _soldierIdGoingToCover;

    Handle<ArenaConfigModel> _arenaConfig;
    Handle<BattleSoldiersModel> _soldiersModel;
    Handle<BattleModel> _battleModel;
    Handle<UIModel> _uiModel;
    Handle<TacticalDeployModel> _tacticalDeploy;
};

} // namespace Halberd
