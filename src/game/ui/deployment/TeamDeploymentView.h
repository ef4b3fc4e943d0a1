#pragma once

#include "framework/core/View.h"

namespace Halberd {

class PickTeamSubState;
class TacticalDeploySubState;
class TeamDeploymentState;

/// The frame of the team deployment screen, which finds the state and its two steps. The pick-team and tactical views
/// each draw their own step from the state's context; none of them shows or hides another.
class TeamDeploymentView final : public View
{
    DECLARE_TYPE(TeamDeploymentView, View);

private:
    void OnCreate() override;

    Handle<TeamDeploymentState> _teamDeploymentState;
    Handle<PickTeamSubState> _pickTeamSubState;
    Handle<TacticalDeploySubState> _tacticalDeploySubState;
};

} // namespace Halberd
