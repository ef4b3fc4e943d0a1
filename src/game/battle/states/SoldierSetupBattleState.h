#pragma once

#include "game/battle/states/ABattleState.h"

namespace Halberd {

class BattleDeployService;
class KPITrackingService;
class SoldierAgent;
class TeamDeploymentModel;

/// Has the soldiers of a wave created, placed on the grid and given their canvases. The battle soldiers service does
/// the spawning; this state waits for its reports.
class SoldierSetupBattleState final : public ABattleState
{
    DECLARE_TYPE(SoldierSetupBattleState, ABattleState);

public:
    static constexpr uint8_t TEAM_COMPLETED = 1;
    static constexpr uint8_t DEPLOY_AGENT_COMPLETED = 2;
    static constexpr uint8_t SOLDIER_CANVAS_COMPLETED = 4;
    static constexpr uint8_t SETUP_COMPLETED = 7;

    BattleStateType Id() const override { return BattleStateType::SOLDIER_SETUP; }

    void UpdateInitalizationComplete(uint8_t state) { initializationCompeted |= state; }

private:
    void Initialize() override;
    void OnBind() override;
    void OnStart() override;
    bool IsCompleted() override { return initializationCompeted == SETUP_COMPLETED; }
    std::string MissingConditions() const override;
    void OnCompleted() override;
    BattleTransition GetTransition() override;
    void OnUnbind() override;

    /// No new soldier fires before it has been deployed.
    void OnAgentAdded(SoldierAgent& soldier);

    /// The model reports it once a wave, when the last soldier has been created.
    void OnTeamSpawnCompleted(std::string_view teamName);
    void OnDeployedAgentsPreloaded() { UpdateInitalizationComplete(DEPLOY_AGENT_COMPLETED); }
    void OnSoldierCanvasAdded(SoldierAgent& soldier);

    Handle<BattleDeployService> battleDeployService;
    Handle<KPITrackingService> kpiTrackingService;
    Handle<TeamDeploymentModel> teamDeploymentModel;
    uint8_t initializationCompeted = 0;
};

} // namespace Halberd
