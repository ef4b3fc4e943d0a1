/*
 * Answers a queued FireTesselReadyCommand by calling FireTesselReady on the TesselStateModel,
 * whose tesselReady signal ReadinessWatch binds to.
 */
#include "game/net/bridge/TesselStateService.h"

#include "game/data/application/TesselStateModel.h"

namespace Halberd {

TesselStateService::TesselStateService()
{
    BindCommand(&TesselStateService::FireTesselReady);
}

void TesselStateService::FireTesselReady(const FireTesselReadyCommand&)
{
    GetModel<TesselStateModel>()->FireTesselReady();
}

} // namespace Halberd
