/*
 * Guides the player through a tutorial drag in the battle or on the team deployment screen. A show
 * command picks the strategy for the current state, prepares it and shows the guide. Starting the
 * drag hides the guide, cancelling brings it back, and finishing cleans up and tells the chain.
 * _currentStrategy outlives the guide so that a cancelled drag can show it again, while the
 * tutorial model holds a strategy only as long as the guide is shown.
 */
#include "game/tutorial/drag/DragAndDropTutorialService.h"

#include "base/log/Console.h"
#include "engine/logging/LiveLogger.h"
#include "framework/states/StateMachine.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/commands/TutorialDragCommands.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/StateMarks.h"
#include "game/tutorial/TutorialCommands.h"
#include "game/tutorial/drag/DragTutorialStrategies.h"

namespace Halberd {

DragAndDropTutorialService::DragAndDropTutorialService()
    : _battleStrategy(New<DragTutorialBattleStrategy>()), _teamDeployStrategy(New<DragTutorialTeamDeployStrategy>())
{
    BindCommand(&Self::OnShowDragAndDropTutorialCommand);
    BindCommand(&Self::OnStartDraggingTutorialSoldierCommand);
    BindCommand(&Self::OnCancelDraggingTutorialSoldierCommand);
    BindCommand(&Self::OnFinishTutorialDragCommand);
    // The models are fetched once this fires; until then _tutorialModel is empty.
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &Self::OnTesselReady});
}

void DragAndDropTutorialService::OnTesselReady()
{
    _tutorialModel = GetModel<TutorialModel>();
    _battleStrategy->InitModels();
    _teamDeployStrategy->InitModels();
    // Added last, when the model and the strategies that the handler uses are ready.
    StateMachine().onStateChanged.Add({this, &Self::OnApplicationStateChanged});
}

void DragAndDropTutorialService::OnReset()
{
    // Removed first, so that a state change during the clean-up cannot restart the chain.
    StateMachine().onStateChanged.Remove({this, &Self::OnApplicationStateChanged});
    // A reset can come before OnTesselReady, and HideGuide needs the model.
    if (!_tutorialModel) {
        return;
    }
    if (_currentStrategy) {
        _currentStrategy->FinalizeApplicationState();
    }
    HideGuide();
}

Ref<DragTutorialBaseStrategy> DragAndDropTutorialService::StrategyOf(const StateController& state) const
{
    // An exact match: a state derived from BattleState goes on to the mark check. Null means that
    // the state offers no drag.
    if (state.GetType() == TypeOf<BattleState>()) {
        return _battleStrategy;
    }
    // The team's deployment is the battle's state, which marks it.
    if (state.GetType().FindMark<TeamDeploymentFeatureState>()) {
        return _teamDeployStrategy;
    }
    return nullptr;
}

void DragAndDropTutorialService::OnApplicationStateChanged(StateController*, StateController& to)
{
    // The strategy stays set after a drag has ended, so the model has to confirm that one is
    // running; otherwise a later change of screen would restart the chain.
    if (!_currentStrategy || !_tutorialModel->IsDragTutorialRunning()) {
        return;
    }
    // StrategyOf hands out the same two objects each time, so equal references mean that the new
    // state still offers this drag.
    if (StrategyOf(to) == _currentStrategy) {
        return;
    }
    _currentStrategy->FinalizeApplicationState();
    HideGuide();
    // Left running, the chain would wait for a drag that no other screen offers, and a battle does not end while a
    // chain runs. Rebuilt, it waits for its triggers, and so for this screen, again.
    Dispatch(RestartChainCommand());
}

void DragAndDropTutorialService::OnShowDragAndDropTutorialCommand(const ShowDragAndDropTutorialCommand& command)
{
    // Kept because success is reported later, by the finish command. The next show command
    // replaces both.
    _onSuccessCallback = command.onSuccess;
    _onFailCallback = command.onFail;
    const Handle<StateController> state = StateMachine().CurrentState();
    const Ref<DragTutorialBaseStrategy> strategy = state ? StrategyOf(*state) : nullptr;
    if (!strategy) {
        LiveLogger::LogError(NO_STRATEGY_ERROR);
        return;
    }
    // Set before the try block, as the error message below names the strategy.
    _currentStrategy = strategy;
    try {
        _currentStrategy->InitializeApplicationState(command.parameters);
    } catch (const std::exception& failure) {
        LiveLogger::LogError("DragTutorial with parameters " + command.parameters + " failed." +
                             Console::Describe(failure) + " at " + _currentStrategy->GetType().Name());
        // The chain learns of the failure here, and the guide is not shown.
        _onFailCallback();
        return;
    }
    ShowGuide();
}

void DragAndDropTutorialService::OnStartDraggingTutorialSoldierCommand(const StartDraggingTutorialSoldierCommand&)
{
    // The strategy is not finalized yet, as the drag may still be cancelled.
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
    // Comes last because the chain may show its next drag from within this call; hiding the guide
    // afterwards would remove the new one.
    _onSuccessCallback();
}

void DragAndDropTutorialService::ShowGuide()
{
    // The strategy is set before the notification so that listeners can read it; HideGuide clears
    // it in the same order. DragStarted means that the guide appears: the player's own drag leads
    // to DragEnded through HideGuide.
    _tutorialModel->SetCurrentDragStrategy(_currentStrategy);
    _tutorialModel->NotifyDragStateChanged(DraggingState::DragStarted);
}

void DragAndDropTutorialService::HideGuide()
{
    _tutorialModel->SetCurrentDragStrategy(nullptr);
    _tutorialModel->NotifyDragStateChanged(DraggingState::DragEnded);
}

} // namespace Halberd
