#pragma once

#include "framework/states/StateController.h"

namespace Halberd {

class TeamDeploymentStateContext;

/// Picking the team and its orders, before the battle.
class PickTeamSubState final : public SubStateController
{
    DECLARE_TYPE(PickTeamSubState, SubStateController);

public:
    static void Describe(TypeBuilder<PickTeamSubState>& type);
};

/// Placing the team on the grid, and going to fight.
class TacticalDeploySubState final : public SubStateController
{
    DECLARE_TYPE(TacticalDeploySubState, SubStateController);

public:
    static void Describe(TypeBuilder<TacticalDeploySubState>& type);

private:
    void OnEnter() override;
};

/// The screens before a battle. It always opens on the pick-team step; its context belongs to the strategy of the mode.
class TeamDeploymentState final : public StateController
{
    DECLARE_TYPE(TeamDeploymentState, StateController);

public:
    static void Describe(TypeBuilder<TeamDeploymentState>& type);

    TeamDeploymentState();

    /// Empty when the state holds no deployment context.
    Ref<TeamDeploymentStateContext> GetStateContext() const;

    /// Does nothing on the tactical step.
    void GoToTactics();

private:
    void OnEnter() override;
    void OnExit() override;
};

} // namespace Halberd
