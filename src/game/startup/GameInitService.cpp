/*
 * Runs the start-up jobs when the launch state is entered and moves the game on once they are
 * done. RunGameInit builds a JobSequence and binds the callbacks for progress, finish and failure.
 * After a finish outside sandbox mode, the tap signal of LoadingScreenModel leads to LaunchGame
 * and the hub; after a failure, a popup leads to a restart. OnReset removes the tap binding,
 * clears the jobs and sets the progress mark to 0.
 */
#include "game/startup/GameInitService.h"

#include "engine/device/Application.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/app/setup/AvailableOn.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/LoadingScreenModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/localization/Localization.h"
#include "game/flow/commands/RestartApplicationCommand.h"
#include "game/flow/commands/UnloadResourcesCommand.h"
#include "game/flow/events/ApplicationEvents.h"
#include "game/flow/events/HubEvents.h"
#include "game/flow/events/MissionEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/StartupStates.h"
#include "game/meta/store/StoreCommands.h"
#include "game/presentation/loading-times/KPITrackingService.h"
#include "game/startup/JobSequence.h"
#include "game/startup/StartupJobs.h"
#include "game/ui/popups/dialogs/Dialogs.h"

namespace Halberd {

namespace {

/// Percentage points of progress between two unloads of unused assets.
constexpr float UNLOAD_INTERVAL = 10;

template <class State>
void EnterWithoutLoadingScreen()
{
    GetTesselService<ApplicationStateProxyService>()->ChangeState<State>({.ignoreLoadingScreen = true});
}

} // namespace

GameInitService::GameInitService() : _initModel(GetModel<GameInitModel>())
{
    // Only registers the callback; the jobs start when the launch state is entered.
    StateMachine().GetLaunchState()->onEntered.Add({this, &Self::RunGameInit});
}

GameInitService::~GameInitService() = default;

void GameInitService::OnReset()
{
    // The model is fetched only in OnInitFinished, so a reset before that has no binding to
    // remove.
    if (_loadingScreenModel) {
        _loadingScreenModel->onTapToPlay.Unbind({this, &Self::LaunchGame});
    }
    if (_jobSequence) {
        _jobSequence->Clear();
    }
    // The next run counts from 0 again. A mark left at 0.9 would make its first report look like a
    // jump of about 90 points.
    _oldProgress = 0;
}

void GameInitService::RunGameInit()
{
    Global<Application>().SetScreenSleepTimeout(SleepTimeout::NEVER);

    _jobSequence = New<JobSequence>(AvailableOnly(GetJobSequence()));
    _jobSequence->onProgressChanged.Bind({this, &Self::OnProgressChanged});
    _jobSequence->onFinished.Bind({this, &Self::OnInitFinished});
    _jobSequence->onJobFailed.Bind({this, &Self::OnJobFailed});
    // Cleared for each run, so that a failure after a restart can open the popup again.
    _hasReportedFailure = false;
    // Runs only after the callbacks are bound, so that a job that ends at once is still reported.
    _jobSequence->Run();
}

void GameInitService::OnProgressChanged(const JobSequenceProgress& report)
{
    _initModel->progress.Set(report);
    // Progress is a fraction, measured from the last unload and not from the last report. From 0,
    // a report of 0.08 is 8 points and does nothing; 0.13 is 13 points, unloads and becomes the
    // new mark. A drop counts as well, because of the absolute value.
    if (std::abs(report.progress - _oldProgress) * 100 > UNLOAD_INTERVAL) {
        Dispatch(UnloadResourcesCommand());
        _oldProgress = report.progress;
    }
}

void GameInitService::OnInitFinished()
{
    _initModel->SetInitialized(true);
    switch (ApplicationModel::Mode()) {
    case ApplicationMode::GAME:
        EnterWithoutLoadingScreen<TapToPlayState>();
        break;
    case ApplicationMode::QATOOL:
        EnterWithoutLoadingScreen<QAToolState>();
        break;
    case ApplicationMode::SANDBOX:
        // The sandbox enters no state here, and without the binding below a tap does not reach
        // LaunchGame.
        return;
    }

    GetTesselService<KPITrackingService>()->TryStopAndSend(TrackingHelper::LOADING_TIMES_LOADING_GAME);
    _loadingScreenModel = GetTesselModel<LoadingScreenModel>(this);
    _loadingScreenModel->onTapToPlay.Bind({this, &Self::LaunchGame});
}

void GameInitService::OnJobFailed(const Job&)
{
    // The start-up cannot end now; the player may try it again.
    if (std::exchange(_hasReportedFailure, true)) {
        // std::exchange gives the old value: false for the first failure, which opens the popup,
        // and true for later ones, which end here. Several failing jobs thus show one popup.
        return;
    }
    const Handle<YesPopup> popup = YesPopup::Open({{
        .title = Localization::GetReadable("STARTUP_ERROR_TITLE", /*toUpper=*/true),
        .description = Localization::GetReadable("STARTUP_ERROR_DESCRIPTION"),
        .confirmButtonTitle = Localization::GetReadable("RESTART", /*toUpper=*/true),
    }});
    // The restart hangs on the popup being closed, not on its button alone.
    popup->closed.Add({this, [](IPopup&) { Dispatch(RestartApplicationCommand()); }});
}

void GameInitService::LaunchGame()
{
    // Unbound first, so that a second tap cannot enter the hub and send the events below again.
    _loadingScreenModel->onTapToPlay.Unbind({this, &Self::LaunchGame});
    EnterWithoutLoadingScreen<HUBState>();
    DispatchTessel(this, New<ObjectiveEvent>(ObjectiveEvent::OBJECTIVE_INFO));
    DispatchTessel(this, New<ModelPersistenceEvent>(ModelPersistenceEvent::RESTORE_EVENT_SESSION));
    DispatchTessel(this, New<HubEvent>(HubEvent::TUTORIAL_HUB_GET_INFO));
    Dispatch(RestoreRealMoneyPurchasesCommand());
}

} // namespace Halberd
