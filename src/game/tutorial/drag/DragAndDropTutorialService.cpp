#include "game/tutorial/drag/DragAndDropTutorialService.h"

#include "base/log/Console.h"
#include "framework/states/StateMachine.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/commands/TutorialDragCommands.h"
#include "game/flow/states/BattleStates.h"
#include "game/tutorial/drag/DragTutorialStrategies.h"

namespace Halberd {

DragAndDropTutorialService::DragAndDropTutorialService()
{
    BindCommand(&Self::OnShowDragAndDropTutorialCommand);
    BindCommand(&Self::OnStartDraggingTutorialSoldierCommand);
    BindCommand(&Self::OnCancelDraggingTutorialSoldierCommand);
    BindCommand(&Self::OnFinishTutorialDragCommand);
    _applicationStateToDragTutorialStrategy.Add(&TypeOf<BattleState>(), New<DragTutorialBattleStrategy>());
    _applicationStateToDragTutorialStrategy.Add(&TypeOf<TeamDeploymentState>(), New<DragTutorialTeamDeployStrategy>());
    GetModel<TesselStateModel>()->tesselReady.Add({this, &Self::OnTesselReady});
}

void DragAndDropTutorialService::OnTesselReady()
{
    _tutorialModel = GetModel<TutorialModel>();
    for (const Ref<DragTutorialBaseStrategy>& strategy : _applicationStateToDragTutorialStrategy.Values()) {
        strategy->InitModels();
    }
    StateMachine().onStateChanged.Add({this, &Self::OnApplicationStateChanged});
}

void DragAndDropTutorialService::OnReset()
{
    StateMachine().onStateChanged.Remove({this, &Self::OnApplicationStateChanged});
    if (!_tutorialModel) {
        return;
    }
    if (_currentStrategy) {
        _currentStrategy->FinalizeApplicationState();
    }
    HideGuide();
}

void DragAndDropTutorialService::OnApplicationStateChanged(StateController*, StateController& to)
{
    if (!_currentStrategy || !_tutorialModel->IsDragTutorialRunning()) {
        return;
    }
    const Ref<DragTutorialBaseStrategy>* strategyOfNext = _applicationStateToDragTutorialStrategy.Find(&to.GetType());
    if (strategyOfNext && *strategyOfNext == _currentStrategy) {
        return;
    }
    _currentStrategy->FinalizeApplicationState();
    HideGuide();
}

void DragAndDropTutorialService::OnShowDragAndDropTutorialCommand(const ShowDragAndDropTutorialCommand& command)
{
    _onSuccessCallback = command.onSuccess;
    _onFailCallback = command.onFail;
    const Handle<StateController> state = StateMachine().CurrentState();
    const Ref<DragTutorialBaseStrategy>* strategy =
        state ? _applicationStateToDragTutorialStrategy.Find(&state->GetType()) : nullptr;
    if (!strategy) {
        Console::Error(NO_STRATEGY_ERROR);
        return;
    }
    _currentStrategy = *strategy;
    try {
        _currentStrategy->InitializeApplicationState(command.parameters);
    } catch (const std::exception& failure) {
        Console::Error("DragTutorial with parameters " + command.parameters + " failed." + Console::Describe(failure) +
                       " at " + _currentStrategy->GetType().Name());
        _onFailCallback();
        return;
    }
    ShowGuide();
}

void DragAndDropTutorialService::OnStartDraggingTutorialSoldierCommand(const StartDraggingTutorialSoldierCommand&)
{
    HideGuide();
}

void DragAndDropTutorialService::OnCancelDraggingTutorialSoldierCommand(const CancelDraggingTutorialSoldierCommand&)
{
    ShowGuide();
}

void DragAndDropTutorialService::OnFinishTutorialDragCommand(const FinishTutorialDragCommand&)
{
    if (_currentStrategy) {
        _currentStrategy->FinalizeApplicationState();
    }
    HideGuide();
    _onSuccessCallback();
}

void DragAndDropTutorialService::ShowGuide()
{
    _tutorialModel->SetCurrentDragStrategy(_currentStrategy);
    _tutorialModel->NotifyDragStateChanged(DraggingState::DragStarted);
}

void DragAndDropTutorialService::HideGuide()
{
    _tutorialModel->SetCurrentDragStrategy(nullptr);
    _tutorialModel->NotifyDragStateChanged(DraggingState::DragEnded);
}

} // namespace Halberd
