/*
 * Drives tutorial chains by events, with the position kept in TutorialModel as the current chain
 * and step index. A chain that reports Ready is run at once or queued. RunChain opens it,
 * WaitForCurrentStepElement asks for the step's element, TutorialInputReady focuses that element
 * and starts listening, and an accepted press reaches MoveToNextStepOrComplete, which goes round
 * again or completes the chain. OnChainSuccess then takes the next id from the queue.
 * OnTesselReady has to come before any of this, as it fetches the models, and OnReset takes the
 * chains down again.
 */
#include "game/tutorial/service/TutorialService.h"

#include "base/tasks/Waits.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "framework/states/StateMachine.h"
#include "game/data/application/LoadingScreenModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/flow/pause/IBattlePause.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/net/client/NetworkService.h"
#include "game/net/router/DownloadErrors.h"
#include "game/net/router/Network.h"
#include "game/net/router/NetworkErrors.h"
#include "game/presentation/buttons/AbstractButton.h"
#include "game/presentation/buttons/ButtonsModel.h"
#include "game/tutorial/TutorialCommands.h"
#include "game/tutorial/TutorialIgnoreComponent.h"
#include "game/tutorial/TutorialInputCommands.h"
#include "game/tutorial/TutorialStates.h"
#include "game/tutorial/conditions/TutorialCondition.h"

#include <algorithm>

namespace Halberd {

namespace {

bool IsTutorialEnabled()
{
    return Global<SharedSymbols>().IS_TUTORIAL_ENABLED;
}

} // namespace

TutorialService::TutorialService()
{
    // Presses and restarts can arrive before OnTesselReady has fetched the tutorial model, which
    // is why their handlers test it for null.
    BindCommand(&Self::OnRunChainCommand);
    BindCommand(&Self::RestartChain);
    BindCommand(&Self::OnPressTutorialInputCommand);
    _buttonsModel = GetModel<ButtonsModel>();
    Vantor::Network::Instance().onError.Bind({this, &Self::OnBundlesError});
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &Self::OnTesselReady});
}

void TutorialService::OnTesselReady()
{
    _networkService = GetTesselService<NetworkService>();
    _tutorialModel = GetModel<TutorialModel>();
    _uiModel = GetTesselModel<UIModel>(this);
    _battlePause = GetTesselService<IBattlePause>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);
    _loadingScreenModel = GetTesselModel<LoadingScreenModel>(this);

    _playerProgressionModel->firstTimeHubEntered.SetBound({this, &Self::HubUpdated}, true);
    // While this is false, a chain that becomes ready is only queued and not run.
    _tutorialServiceRunning = true;
    BindNetworkErrors();
    _storeModel->offerPurchased.SetBound({this, &Self::OnOfferPurchased}, true);
    // Dropping the earlier binding first keeps a repeated OnTesselReady from making one tap run
    // InitTutorial twice.
    _loadingScreenModel->onTapToPlay.UnbindAll(this);
    _loadingScreenModel->onTapToPlay.Bind({this, &Self::InitTutorial});
    _tutorialModel->forcedTutorialCompleted.SetBound({this, &Self::ForcedTutorialFinished}, true);
}

void TutorialService::BindNetworkErrors()
{
    if (!_networkService) {
        return;
    }
    // The seven failure signals share one delegate, and whichever fires ends in OnReset.
    const Delegate<void(const ResponseInfo&)> onError{this, &Self::OnNetworkError};
    for (Signal<const ResponseInfo&>* failure :
         {&_networkService->networkError, &_networkService->connectionLost, &_networkService->pullDenied,
          &_networkService->activityDenied, &_networkService->customError, &_networkService->maintenance,
          &_networkService->softException}) {
        failure->SetBound(onError, true);
    }
}

void TutorialService::InitTutorial()
{
    const bool hasLegacyRecord = Global<Preferences>().HasKey(PrefHelper::TUTORIALS_PREV);
    const bool isForcedComplete = _tutorialModel->IsForcedTutorialComplete();
    // Either sign is enough: the key in the preferences or the model's own completion flag. Forced
    // chains are then not armed, while the others still are.
    const bool skipsForcedChains = hasLegacyRecord || isForcedComplete;

    // A chain may run, and so change the list, from inside its Init.
    const std::vector<Ref<TutorialChain>> chains = _tutorialModel->tutorialIdToRuntimeChain.Values();
    for (const Ref<TutorialChain>& chain : chains) {
        // The listener is bound before Init, because a chain that turns Ready inside Init would
        // otherwise go unnoticed. Chains that are skipped get the listener too, but no Init.
        chain->onStateChanged.SetBound({this, &Self::OnTutorialRuntimeChainStateChanged}, true);
        const bool skips = chain->Config().forcedTuto && skipsForcedChains;
        if (!skips && IsTutorialEnabled()) {
            chain->Init();
        }
    }
    // With the preference key alone, this is what carries the completion over into the model.
    if (skipsForcedChains) {
        _tutorialModel->SetForcedTutorialComplete(/*notifyListeners=*/false, /*isPremature=*/true);
    }
    _tutorialModel->tutorialInitializationComplete = true;
}

void TutorialService::HubUpdated()
{
    // InitTutorial calls Init on all chains that are not skipped, the running one included, so
    // entering the hub in the middle of a tutorial must not get that far.
    if (!IsTutorialEnabled() || _tutorialModel->IsTutorialRunning()) {
        return;
    }
    InitTutorial();
    DispatchTessel(this, New<Tessel::TesselEvent>(RegisterTutorialEvent::RESTORE));

    const std::string stateName = _tutorialModel->ForcedRestoreStateName();
    if (stateName.empty()) {
        return;
    }
    if (const TypeInfo* stateType = FindApplicationStateType(stateName)) {
        StateMachine().SetState(*stateType, /*preserveHistory=*/true);
    } else {
        LiveLogger::LogWarning("The tutorial cannot go back to the unknown state " + stateName);
    }
    // Cleared whether or not the state was found, so that a later entry into the hub does not send
    // the player there again.
    _tutorialModel->SetForcedRestoreStateName("");
}

void TutorialService::OnTutorialRuntimeChainStateChanged(uint32_t chainId, TutorialRuntimeChainState,
                                                         TutorialRuntimeChainState to)
{
    // A chain that leaves Ready loses all its listings: with 7, 9, 7 queued, 7 leaving Ready keeps
    // only 9. OnChainSuccess relies on this, since it runs the front id without popping it.
    if (to != TutorialRuntimeChainState::Ready) {
        _readyChains.remove(chainId);
        return;
    }
    // Only one chain runs at a time. A chain that becomes ready under another one waits in the
    // queue until OnChainSuccess reaches it.
    if (!_tutorialModel->IsTutorialRunning() && _tutorialServiceRunning) {
        RunChain(chainId);
    } else {
        _readyChains.push_back(chainId);
    }
}

void TutorialService::RunChain(uint32_t chainId)
{
    const Ref<TutorialChain>* found = _tutorialModel->tutorialIdToRuntimeChain.Find(chainId);
    if (!found) {
        return;
    }
    // A reference of its own keeps the chain alive and spares the code the pointer into the map,
    // which a listener called by SetRunning could make stale.
    const Ref<TutorialChain> chain = *found;
    chain->SetRunning();
    _tutorialModel->SetCurrentTutorial(chain, chain->SharedConfig());
    _tutorialModel->currentTutorialStep = 0;
    _tutorialModel->focusHitZones.clear();
    SaveTutorialChain(*chain);

    // Step 0 is passed over without waiting for its element. With an empty step list there is no
    // step 1 either, and the chain goes straight to its completion.
    if (IsChainCompletedByCondition(CastOrThrow<TutorialRuntimeChain>(*chain))) {
        MoveToNextStepOrComplete();
        return;
    }
    PauseBattleIfInBattle();
    WaitForCurrentStepElement();
}

bool TutorialService::IsChainCompletedByCondition(const TutorialRuntimeChain& chain) const
{
    // Every condition is asked, also after one has held.
    bool holds = false;
    for (const Ref<TutorialCondition>& condition : chain.Conditions()) {
        // The call stands to the left of the "or", since the other order would skip it as soon as
        // one condition had held.
        holds = condition->CheckCondition() || holds;
    }
    return holds || chain.Config().infos.empty();
}

void TutorialService::WaitForCurrentStepElement()
{
    // Not tested for null, so callers must make sure that the current step exists. RunChain does
    // so by ruling out an empty step list, MoveToNextStepOrComplete by asking for the step first.
    const TutorialInfoConfig* info = _tutorialModel->CurrentInfo();
    _uiModel->WaitElement(info->inputName, _playerSessionModel, {this, &Self::TutorialInputReady},
                          {this, &Self::TutorialElementFailed});
    _tutorialModel->tutorialInfoUpdated.Execute(info);
}

void TutorialService::MoveToNextStepOrComplete()
{
    // Everything that points at the old step is withdrawn before the index moves on, so that no
    // button, hint or focus of that step remains while the next element is awaited.
    _activeTutorialElement = nullptr;
    _buttonsModel->targetButtonToWait = nullptr;
    _tutorialModel->tutorialInfoUpdated.Execute(nullptr);
    _tutorialModel->focusHitZoneUpdated.Execute(nullptr);

    ++_tutorialModel->currentTutorialStep;
    const Ref<TutorialChain> chain = _tutorialModel->CurrentTutorial();
    // Covers the gap between two steps. TutorialInputReady lifts the block when the next element
    // is there, and OnChainSuccess lifts it when no chain is queued.
    if (chain->Config().blockUI) {
        _uiModel->BlockUI(BlockAllUIReason::Tutorial);
    }
    _tutorialModel->focusHitZones.clear();

    // In a chain of two steps, index 1 still finds a step and waits for its element, while index 2
    // finds none and completes the chain.
    if (_tutorialModel->CurrentInfo()) {
        WaitForCurrentStepElement();
        return;
    }
    // The pause is given back before the completion actions start, so that they do not run in a
    // battle still held by this chain.
    ResumeOwnBattlePause();
    CastOrThrow<TutorialRuntimeChain>(*chain).SetComplete({this, &Self::OnChainSuccess});
}

void TutorialService::TutorialElementFailed(const std::string&)
{
    // A step whose element fails counts as passed, so that it cannot hold up the chain. The
    // failure may also arrive after the chain was stopped, when there is nothing to move on.
    if (_tutorialModel->IsTutorialRunning()) {
        MoveToNextStepOrComplete();
    }
}

void TutorialService::TutorialInputReady(const std::string&, Handle<ITutorialElement> element)
{
    const TutorialInfoConfig* info = _tutorialModel->CurrentInfo();
    // The element may register after its chain was stopped, and then there is no step to focus it
    // for.
    if (!info || !element) {
        return;
    }
    _activeTutorialElement = element;
    // A continue step names no button to wait for. An element whose target is no button gives null
    // as well.
    _buttonsModel->targetButtonToWait =
        info->isContinueButton ? nullptr : Cast<AbstractButton>(element->targetButton());
    for (const Handle<RectTransform>& zone : element->hitZones) {
        _tutorialModel->focusHitZones.push_back(zone);
    }
    _tutorialModel->focusHitZoneUpdated.Execute(element.Get());
    _uiModel->TryRemoveBlockUI(BlockAllUIReason::Tutorial);

    // If elements come in quick succession, only the last routine may go on to bind the click
    // listener.
    StopRoutine(_inputListening);
    _inputListening = StartRoutine(*this, ListenForInputAfterThisFrame());
}

Task<> TutorialService::ListenForInputAfterThisFrame()
{
    // A click of the frame in which the element came is not the step's answer.
    co_await EndOfFrame();
    // Unbinding first keeps a single binding, so one click cannot advance two steps.
    _buttonsModel->buttonClicked.UnbindAll(this);
    _buttonsModel->buttonClicked.Bind({this, &Self::OnButtonClicked});
}

void TutorialService::OnButtonClicked(AbstractButton& button)
{
    TutorialInputPressedHandler(&button.Owner());
}

void TutorialService::OnPressTutorialInputCommand(const PressTutorialInputCommand& command)
{
    TutorialInputPressedHandler(command.pressed.Get());
}

void TutorialService::TutorialInputPressedHandler(const Engine::SceneObject* pressed)
{
    if (!IsTutorialInputValid(pressed)) {
        return;
    }
    // Listening ends before the chain moves on, so that clicks made while the next element is
    // awaited are not taken as its answer. ListenForInputAfterThisFrame binds again.
    _buttonsModel->buttonClicked.UnbindAll(this);
    MoveToNextStepOrComplete();
}

bool TutorialService::IsTutorialInputValid(const Engine::SceneObject* pressed) const
{
    const Ref<TutorialChain>& chain = _tutorialModel ? _tutorialModel->CurrentTutorial() : nullptr;
    // During completion the chain is still the current one, although its steps are over, so
    // presses have to be turned away explicitly. Objects marked with TutorialIgnoreComponent never
    // answer a step.
    if (!chain || chain->IsCompletionInProcess() || !pressed || pressed->GetComponent<TutorialIgnoreComponent>()) {
        return false;
    }
    const TutorialInfoConfig* info = _tutorialModel->CurrentInfo();
    if (!info) {
        return false;
    }
    const Handle<AbstractButton> target =
        _activeTutorialElement ? Cast<AbstractButton>(_activeTutorialElement->targetButton()) : nullptr;
    // Only a step that has a pointer and a target button insists on that button. Any other step
    // accepts a press on whatever object got through the tests above.
    if (!info->pointer || !target) {
        return true;
    }
    // The scene objects themselves are compared, so a second button of the same name does not
    // pass.
    return &target->Owner() == pressed;
}

void TutorialService::SaveTutorialChain(const TutorialChain& chain)
{
    if (chain.Config().checkpoint) {
        DispatchTessel(this, RegisterTutorialEvent::Save(/*saveApplicationState=*/true));
    }
}

void TutorialService::OnChainSuccess(TutorialRuntimeChain& chain)
{
    // Holds the chain through this method, since clearing the current tutorial below may drop
    // another reference to it.
    const Ref<TutorialRuntimeChain> completed(&chain);
    _tutorialModel->tutorialChainCompleted.Execute(chain);
    if (chain.Config().chainEnd) {
        DispatchTessel(this, RegisterTutorialEvent::Save(/*saveApplicationState=*/false));
    }
    // The finished chain is cleared before the next one starts, because RunChain sets its own
    // chain and step.
    _tutorialModel->SetCurrentTutorial(nullptr, nullptr);
    _tutorialModel->currentTutorialStep = 0;
    // With another chain queued, a block on the interface stays in place, so the player gets no
    // free moment between the two chains.
    if (_readyChains.empty()) {
        _uiModel->TryRemoveBlockUI(BlockAllUIReason::Tutorial);
    } else {
        RunChain(_readyChains.front());
    }
}

void TutorialService::StopChain()
{
    // Ends the chain without completing it: no completion actions run, nothing is saved and
    // tutorialChainCompleted does not fire. The queue of ready chains is left as it is.
    StopRoutine(_inputListening);
    _buttonsModel->buttonClicked.UnbindAll(this);
    _buttonsModel->targetButtonToWait = nullptr;
    _tutorialModel->tutorialInfoUpdated.Execute(nullptr);
    _tutorialModel->focusHitZoneUpdated.Execute(nullptr);
    ResumeOwnBattlePause();
    _tutorialModel->SetCurrentTutorial(nullptr, nullptr);
    _tutorialModel->currentTutorialStep = 0;
}

void TutorialService::OnRunChainCommand(const RunChainCommand& command)
{
    RunChain(command.chainId);
}

void TutorialService::RestartChain(const RestartChainCommand&)
{
    if (!_tutorialModel) {
        return;
    }
    // Init comes while the chain is still the current one, so a Ready reported from inside it is
    // queued. Were StopChain called first, that Ready could start a new run at once.
    if (const Ref<TutorialChain> chain = _tutorialModel->CurrentTutorial()) {
        chain->Init();
    }
    StopChain();
}

void TutorialService::ForcedTutorialFinished(bool isPremature)
{
    // Unbound first, so that the completion is reported once even if the signal fires again.
    _tutorialModel->forcedTutorialCompleted.Unbind({this, &Self::ForcedTutorialFinished});
    const int id = isPremature ? TutorialCompleteEvent::COMPLETE_FORCED_TUTORIAL_PREMATURE
                               : TutorialCompleteEvent::COMPLETE_FORCED_TUTORIAL;
    DispatchTessel(this, New<TutorialCompleteEvent>(id));
    _playerSessionModel->SetCinematicEnable(false);
}

void TutorialService::OnOfferPurchased(StoreOffer& offer, const std::vector<RewardList>&)
{
    _tutorialModel->purchasedOffers.push_back(offer.reference);
}

void TutorialService::OnNetworkError(const ResponseInfo&)
{
    OnReset();
}

void TutorialService::OnBundlesError(Vantor::NetworkErrorEventArgs& args)
{
    // Only errors that carry this entry lead to a reset. Other download errors leave the tutorial
    // running.
    if (args.TryGetUserdata<std::string>(DownloadingProtocolErrorKeys::STRING_NAME)) {
        OnReset();
    }
}

void TutorialService::OnReset()
{
    // A reset may come before OnTesselReady, when the models fetched there are still null. The
    // buttons model comes from the constructor and needs no such test.
    if (_tutorialModel && _tutorialModel->IsTutorialRunning()) {
        StopChain();
    }
    _tutorialServiceRunning = false;
    if (_loadingScreenModel) {
        _loadingScreenModel->onTapToPlay.UnbindAll(this);
    }
    _buttonsModel->buttonClicked.UnbindAll(this);
    if (_storeModel) {
        _storeModel->offerPurchased.UnbindAll(this);
    }
    if (_playerProgressionModel) {
        _playerProgressionModel->firstTimeHubEntered.UnbindAll(this);
    }
    if (!_tutorialModel) {
        return;
    }
    _tutorialModel->forcedTutorialCompleted.UnbindAll(this);
    const std::vector<Ref<TutorialChain>> chains = _tutorialModel->tutorialIdToRuntimeChain.Values();
    for (const Ref<TutorialChain>& chain : chains) {
        // Destroy runs with the state listener still bound, so a change it reports can still take
        // the chain's id off the queue. The running flag is already false, so a chain cannot start
        // from here.
        chain->Destroy();
        chain->onStateChanged.UnbindAll(this);
    }
}

void TutorialService::PauseBattleIfInBattle()
{
    // The flag keeps pause and resume in pairs: a second call while the pause is held takes no
    // further one.
    if (!StateMachine().IsCurrentState<BattleState>() || !_battlePause || _holdsBattlePause) {
        return;
    }
    _battlePause->PauseBattle();
    _holdsBattlePause = true;
}

void TutorialService::ResumeOwnBattlePause()
{
    // A chain passed by its conditions took no pause, and must not give back a pause of someone else's.
    if (!_holdsBattlePause) {
        return;
    }
    // Cleared even when the battle has been left, so that a chain in the next battle can take a
    // pause of its own.
    _holdsBattlePause = false;
    if (_battlePause && StateMachine().IsCurrentState<BattleState>()) {
        _battlePause->ResumeBattle();
    }
}

} // namespace Halberd
