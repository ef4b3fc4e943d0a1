/*
 * Receives the progress reports on the intro's animation and tells the cinematic model that the
 * intro has ended when a report reaches 1. The command is bound at construction, while the model
 * is fetched only when the tessel is ready.
 */
#include "game/battle/services/cinematic/IntroCinematicService.h"

#include "base/math/Scalar.h"
#include "game/battle/services/cinematic/IntroCinematicCommand.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/cinematics/BattleCinematicModel.h"

namespace Halberd {

bool IntroCinematicCommand::operator==(const IntroCinematicCommand& other) const
{
    return Math::Approximately(normalizedProgressionTime, other.normalizedProgressionTime);
}

namespace Core {

BattleCinematicService::BattleCinematicService()
{
    BindCommand(&BattleCinematicService::OnIntroCinematicCommand);
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &BattleCinematicService::OnTesselReady});
}

void BattleCinematicService::OnTesselReady()
{
    _cinematicModel = GetTesselModel<BattleCinematicModel>(this);
}

void BattleCinematicService::OnIntroCinematicCommand(const IntroCinematicCommand& command)
{
    // A report of 0.98 does nothing and one of 1.0 notifies. Nothing here remembers the
    // notification, so a second report of 1.0 notifies again; a report that comes before the model
    // is set is dropped.
    if (command.normalizedProgressionTime >= 1.0f && _cinematicModel) {
        _cinematicModel->NotifyIntroCinematicEndedEvent();
    }
}

} // namespace Core

} // namespace Halberd
