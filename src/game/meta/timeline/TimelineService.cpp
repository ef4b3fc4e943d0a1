/*
 * Copies the player's current level into the session model whenever a RefreshOldPlayerLevelCommand
 * arrives. Both models are fetched when tesselReady fires, so the command has to come after that
 * signal, since its handler uses the two handles unchecked.
 */
#include "game/meta/timeline/TimelineService.h"

#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"

namespace Halberd {

TimelineService::TimelineService()
{
    BindCommand(&TimelineService::OnRefreshOldPlayerLevel);
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &TimelineService::OnTesselReady});
}

void TimelineService::OnTesselReady()
{
    _sessionModel = GetTesselModel<PlayerSessionModel>(this);
    _progressionModel = GetTesselModel<PlayerProgressionModel>(this);
}

void TimelineService::OnRefreshOldPlayerLevel(const RefreshOldPlayerLevelCommand&)
{
    _sessionModel->oldPlayerLevel = _progressionModel->playerLevel;
}

} // namespace Halberd
