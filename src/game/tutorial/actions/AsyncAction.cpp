/*
 * Builds a chain's actions from their records and carries them to their report. Synchronous
 * actions report as soon as their work returns; event actions keep a routine waiting until their
 * logic reports; network actions listen for connection errors beside their own signal and report
 * failure when one arrives. The chain counts these reports, so an action that stays silent keeps
 * its chain from completing.
 */
#include "game/tutorial/actions/AsyncAction.h"

#include "base/tasks/Routine.h"
#include "base/tasks/Waits.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/GameAccessor.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/net/client/NetworkService.h"
#include "game/tutorial/TutorialLogicRegistry.h"
#include "game/tutorial/TutorialRuntimeChain.h"

namespace Halberd {

Ref<AsyncAction> AsyncAction::Construct(const TutorialActionConfig& record)
{
    // An id that names no type is known by its number.
    const std::string typeName = EnumName(record.type);
    Ref<AsyncAction> action = TutorialLogicRegistry::Create<AsyncAction>(typeName);
    if (!action) {
        LiveLogger::LogWarning("Mockup logic loaded for: " + typeName);
        action = New<TutorialRuntimeActionMock>();
    }
    // Given after creation, so a logic's constructor cannot read its record yet; work that needs
    // it has to wait for Proceed.
    action->_config = record;
    return action;
}

void SyncAction::Proceed(Action success, Action)
{
    Proceed();
    if (success) {
        success();
    }
}

void EventDependentAction::Proceed(Action success, Action fail)
{
    _successCallback = success;
    _failCallback = fail;
    StartRoutine(*this, WaitForSuccess());
}

Task<> EventDependentAction::WaitForSuccess()
{
    OnInitialize();
    // Checked once a frame, so OnClear runs from the routine and not from inside the signal that
    // led to ReportSuccess.
    while (!_succeeded) {
        co_await NextFrame();
    }
    OnClear();
}

void EventDependentAction::ReportSuccess()
{
    if (_successCallback) {
        _successCallback();
    }
    _succeeded = true;
}

void NetworkDependentAction::Proceed(Action success, Action fail)
{
    _successCallback = success;
    _failCallback = fail;
    _networkService = GetTesselService<NetworkService>();
    if (_networkService) {
        _networkService->networkError.Bind({this, &NetworkDependentAction::OnNetworkIssue});
        _networkService->connectionLost.Bind({this, &NetworkDependentAction::OnNetworkIssue});
    }
    Init();
}

void NetworkDependentAction::ReportSuccess()
{
    if (_successCallback) {
        _successCallback();
    }
    UnbindNetwork();
    Clear();
}

void NetworkDependentAction::OnNetworkIssue(const ResponseInfo&)
{
    // Both signals are unbound before the callback, so an outage that raises the two of them fails
    // the action once.
    UnbindNetwork();
    Clear();
    if (_failCallback) {
        _failCallback();
    }
}

void NetworkDependentAction::UnbindNetwork()
{
    if (_networkService) {
        _networkService->networkError.UnbindAll(this);
        _networkService->connectionLost.UnbindAll(this);
    }
}

void SoldierAction::Init()
{
    ActionCompleteSignal().Bind({this, &SoldierAction::OnSoldier});
}

void SoldierAction::Clear()
{
    ActionCompleteSignal().UnbindAll(this);
}

void SoldierAction::OnSoldier(uint32_t soldierId)
{
    // Signals for other soldiers are ignored: with a record value of 12, id 7 changes nothing and
    // id 12 ends the action.
    if (soldierId == Config().value) {
        ReportSuccess();
    }
}

void MarkChainAsCompletedLogic::Proceed()
{
    const Handle<TutorialModel> tutorialModel = GameAccessor::GetModel<TutorialModel>();
    // An unknown id is skipped and the action still reports success. For a known one
    // MarkAsComplete is called directly, so that chain's own actions do not run.
    const Ref<TutorialChain> chain = tutorialModel->tutorialIdToRuntimeChain.GetOr(Config().value, nullptr);
    if (!chain) {
        return;
    }
    chain->MarkAsComplete();
    tutorialModel->tutorialChainCompleted.Execute(*chain);
}

void SaveTutorialProgressionLogic::Proceed()
{
    DispatchTessel(this, RegisterTutorialEvent::Save(/*saveApplicationState=*/true));
}

} // namespace Halberd
