/*
 * Ties a timeline director to an AI world, so that it pauses and resumes with it, and passes the
 * camera and interface wishes of the timeline's clips on to the battle. If world 0 exists when the
 * view becomes ready, it is followed at once; otherwise the view waits for the first one added.
 * The cinematic service is fetched only when a world is found, so camera requests before that do
 * nothing.
 */
#include "game/ui/cinematics/CinematicTimelineView.h"

#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/data/battle/BattleSoldiersModel.h"

namespace Halberd {

using Quillon::EnvironmentManager;

void CinematicTimelineView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    playerDirector = Owner().GetComponent<Engine::TimelineDirector>();
    battleSoldiersModel = GetModel<BattleSoldiersModel>();
    if (EnvironmentManager::Instance().GetEnvironment(0)) {
        OnEnvironmentAdded(0);
    } else {
        // Remembers that the binding below exists, so that OnCustomDestroy undoes it only if no
        // world ever came.
        _isEnvironmentAwaited = true;
        EnvironmentManager::Instance().environmentAdded.SetBound({this, &Self::OnEnvironmentAdded}, true);
    }
    if (playerDirector) {
        playerDirector->stopped.Add({this, &Self::OnTimelineDirectorStopped});
    }
}

void CinematicTimelineView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (_isEnvironmentAwaited) {
        EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    }
    if (environment) {
        environment->paused.Unbind({this, &Self::OnEnvironmentPaused});
        environment->resumed.Unbind({this, &Self::OnEnvironmentResumed});
    }
    if (playerDirector) {
        playerDirector->stopped.RemoveAll(this);
    }
}

void CinematicTimelineView::OnEnvironmentAdded(int layerId)
{
    // Later worlds are ignored: the view stops listening at the first one added, whatever its
    // layer id.
    if (_isEnvironmentAwaited) {
        EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
        _isEnvironmentAwaited = false;
    }
    environment = EnvironmentManager::Instance().GetEnvironment(layerId);
    if (!environment) {
        return;
    }
    environment->paused.SetBound({this, &Self::OnEnvironmentPaused}, true);
    environment->resumed.SetBound({this, &Self::OnEnvironmentResumed}, true);
    battleCinematicService = GetService<BattleCinematicService>();
}

void CinematicTimelineView::OnEnvironmentPaused(Quillon::Environment&)
{
    if (playerDirector) {
        playerDirector->Pause();
    }
}

void CinematicTimelineView::OnEnvironmentResumed(Quillon::Environment&)
{
    if (playerDirector) {
        playerDirector->Resume();
    }
}

void CinematicTimelineView::SetCameraCut(bool blendCut)
{
    if (!battleCinematicService) {
        return;
    }
    if (blendCut) {
        battleCinematicService->CutCameraTransition();
    } else {
        battleCinematicService->ResetCameraTransition();
    }
}

void CinematicTimelineView::ShowUI(bool showUI, bool showBossUI)
{
    // Clips call this on every processed frame, so only a change of either flag gets through. Both
    // stamps begin as true: a first ShowUI(true, true) does nothing, ShowUI(false, true) then
    // notifies a begin, and repeating it is silent.
    if (showUI == showStamp && showBossUI == bossStamp) {
        return;
    }
    if (battleSoldiersModel) {
        if (showUI) {
            battleSoldiersModel->NotifyActionCamEnd(showBossUI);
        } else {
            battleSoldiersModel->NotifyActionCamBegin(showBossUI);
        }
    }
    showStamp = showUI;
    bossStamp = showBossUI;
}

} // namespace Halberd
