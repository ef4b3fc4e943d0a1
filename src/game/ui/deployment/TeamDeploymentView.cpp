#include "game/ui/deployment/TeamDeploymentView.h"

#include "framework/states/StateMachine.h"
#include "framework/states/SubStateController.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"

namespace Halberd {

void TeamDeploymentView::OnCreate()
{
    Super::OnCreate();
    _teamDeploymentState = GetState<TeamDeploymentState>();
    if (!_teamDeploymentState || !_teamDeploymentState->SubStateMachine()) {
        return;
    }
    const NestedStateMachine& subStates = *_teamDeploymentState->SubStateMachine();
    _pickTeamSubState = subStates.GetState<PickTeamSubState>();
    _tacticalDeploySubState = subStates.GetState<TacticalDeploySubState>();
}

} // namespace Halberd
