#include "game/ui/deployment/TeamDeploymentView.h"

#include "framework/states/StateMachine.h"
#include "framework/states/SubStateController.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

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
    if (_pickTeamSubState) {
        _pickTeamSubState->onEntered.Add({this, &Self::OnPickTeamEntered});
    }
}

void TeamDeploymentView::OnDestroy()
{
    if (_pickTeamSubState) {
        _pickTeamSubState->onEntered.RemoveAll(this);
    }
    Super::OnDestroy();
}

/// The state enters picking before this screen is loaded, so this runs only on the way back from the tactical step.
void TeamDeploymentView::OnPickTeamEntered(SubStateController&)
{
    Dispatch(SendSingleEventCommand{.eventName = TO_PICK_TEAM_EVENT});
}

} // namespace Halberd
