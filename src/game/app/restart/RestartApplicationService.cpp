/*
 * Runs the soft restart as one coroutine, whichever of the command, the desync popup or a long
 * pause asked for it. It stops the session's popups, battle and routines, unloads the scenes,
 * clears the online session, frees assets, and then resets the game and enters the launch state.
 * The order matters, as the later steps expect nothing of the old session to be running. A flag
 * held from start to end turns away further requests.
 */
#include "game/app/restart/RestartApplicationService.h"

#include "base/containers/Lists.h"
#include "base/tasks/Waits.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Clock.h"
#include "engine/scene/Scenes.h"
#include "framework/game/Game.h"
#include "game/battle/services/DisposeBattleCommand.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/LifetimeModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/commands/UnloadResourcesCommand.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/online/services/QorvservicesManager.h"
#include "game/startup/JobSequence.h"
#include "game/ui/popups/dialogs/Dialogs.h"

namespace Halberd {

using SceneHelper::GAME_SCENE_NAME;
using SceneHelper::HUB_CONTEXT_SCENE_NAME;

namespace {

/// Goes on until no other is left, since the scene service may begin a postponed load meanwhile.
Task<> UnloadScenesExcept(std::vector<std::string> keptNames)
{
    Scenes& scenes = Global<Scenes>();
    while (true) {
        // Holds just the newest unload of this pass. Others may still be running when it is done,
        // but the next pass looks at the scenes again, and the loop ends on a pass that leaves
        // this empty.
        Ref<SceneOperation> lastUnload;
        for (const Ref<Scene>& scene : scenes.All()) {
            if (!Contains(keptNames, scene->Name())) {
                lastUnload = scenes.Unload(*scene);
            }
        }
        if (!lastUnload) {
            co_return;
        }
        co_await WaitUntil([&] { return lastUnload->IsDone(); });
    }
}

/// The context goes last, as the other scenes' views still reach for it while they are destroyed.
Task<> UnloadSessionScenes()
{
    co_await UnloadScenesExcept({GAME_SCENE_NAME, HUB_CONTEXT_SCENE_NAME});
    // The entry scene is made active while the context still exists, so that the active scene is
    // not one about to be unloaded.
    if (Scene* entryScene = Global<Scenes>().Find(GAME_SCENE_NAME)) {
        Global<Scenes>().SetActive(*entryScene);
    }
    co_await UnloadScenesExcept({GAME_SCENE_NAME});
}

} // namespace

RestartApplicationService::RestartApplicationService()
{
    BindCommand(&Self::RestartCommandHandler);
    BindCommand(&Self::ShowDesyncPopupAndRestartCommandHandler);
    Lifecycle().onPause.Add({this, &Self::OnPaused});
    Lifecycle().onResume.Add({this, &Self::OnResumed});
}

void RestartApplicationService::RestartCommandHandler(const RestartApplicationCommand&)
{
    Restart();
}

void RestartApplicationService::ShowDesyncPopupAndRestartCommandHandler(const ShowDesyncPopupAndRestartCommand&)
{
    const Handle<YesPopup> popup = YesPopup::Open({{
        .title = Localization::GetReadable("TITLE_DESYNC", /*toUpper=*/true),
        .description = Localization::GetReadable("DESYNC_ERROR", /*toUpper=*/true),
        .confirmButtonTitle = Localization::GetReadable("RESTART", /*toUpper=*/true),
    }});

    // The forced tutorial plays on local data, and would run into the same disagreement again.
    const Handle<TutorialModel> tutorialModel = GetModel<TutorialModel>();
    if (!tutorialModel->IsForcedTutorialComplete()) {
        tutorialModel->SetForcedTutorialComplete(/*notifyListeners=*/true, /*isPremature=*/true);
    }

    // However it is closed.
    popup->closed.Add({this, [this](IPopup&) { Restart(); }});
}

void RestartApplicationService::OnPaused()
{
    // Taken in UTC, so a change of time zone during the pause does not count as time away.
    _sleepModeStartingTime = Global<Clock>().UtcNow();
}

void RestartApplicationService::OnResumed()
{
    // Taken and cleared in one step, so a resume without a pause before it finds nothing and
    // cannot restart on an old time.
    const std::optional<DateTime> pausedAt = std::exchange(_sleepModeStartingTime, std::nullopt);
    // The limit itself counts: paused at 12:00:00, a return at 12:04:59 goes on with the session
    // and one at 12:05:00 restarts it.
    if (pausedAt && (Global<Clock>().UtcNow() - *pausedAt).TotalSeconds() >= RESTART_DELAY_IN_SECONDS) {
        Restart();
    }
}

void RestartApplicationService::Restart()
{
    if (!_isRestarting) {
        StartRoutine(*this, RunRestart());
    }
}

Task<> RestartApplicationService::RunRestart()
{
    // Set before StopSession, because closing the desync popup there can call Restart again, and
    // the flag makes that call do nothing.
    SetRestarting(true);
    try {
        StopSession();
        co_await NextFrame();
        co_await UnloadSessionScenes();
        co_await ClearQorvservices();

        // The reset empties the queue.
        Execute(UnloadResourcesCommand());
        // The reset comes before the launch state, so that state starts on fresh data and is not
        // itself wiped.
        Game::Instance().Reset();
        StateMachine().SetLaunchState();
        LiveLogger::Log("Restarting the application.");
    } catch (const std::exception& exception) {
        LiveLogger::LogError("Error while restarting the application. ", exception);
    }
    // Reached after a logged failure as well. Were the flag left set, Restart would ignore all
    // later requests.
    SetRestarting(false);
}

Task<> RestartApplicationService::ClearQorvservices()
{
    // Caught here and not in RunRestart, so a failure to clear the online session is logged and
    // the reset and launch state still follow.
    try {
        co_await QorvservicesManager::Instance().ClearSession();
    } catch (const std::exception& exception) {
        LiveLogger::LogError("Error while clearing qorvservices session", exception);
    }
}

void RestartApplicationService::StopSession()
{
    // A popup that fails to close must not keep the battle from being disposed of or the routines
    // from being stopped.
    try {
        Popup().CloseAll();
    } catch (const std::exception& exception) {
        LiveLogger::LogError("Error while trying to close current popup. ", exception);
    }
    Dispatch(DisposeBattleCommand());
    RoutineManager::StopAllRoutines();

    // A start-up still under way would go on starting jobs while the context is taken down.
    if (auto* jobs = Cast<JobSequence>(GetModel<GameInitModel>()->progress.Get().sequence)) {
        jobs->Clear();
    }
}

void RestartApplicationService::SetRestarting(bool isRestarting)
{
    // Kept twice: the member guards Restart, and the model lets code outside this service see that
    // a restart is under way.
    _isRestarting = isRestarting;
    GetModel<LifetimeModel>()->isRestarting = isRestarting;
}

} // namespace Halberd
