#pragma once

#include "framework/core/View.h"

namespace Vantor {
class SubStateController;
}

namespace Halberd {

class PickTeamSubState;
class TacticalDeploySubState;
class TeamDeploymentState;

/// The frame of the team deployment screen, which finds the state and its two steps. The pick-team and tactical views
/// each draw their own step from the state's context; none of them shows or hides another. Going back from the
/// tactical step to picking sends "EvToPickTeam", which the scene answers by bringing the picking panels back.
class TeamDeploymentView final : public View
{
    DECLARE_TYPE(TeamDeploymentView, View);

public:
    static constexpr char TO_PICK_TEAM_EVENT[] = "EvToPickTeam";

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPickTeamEntered(SubStateController& subState);

    Handle<TeamDeploymentState> _teamDeploymentState;
    Handle<PickTeamSubState> _pickTeamSubState;
    Handle<TacticalDeploySubState> _tacticalDeploySubState;
};

} // namespace Halberd
