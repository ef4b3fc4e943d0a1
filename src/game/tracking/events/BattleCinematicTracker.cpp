/*
 * Sends one event for each signal of the cinematic model, joining the battle's data from the base
 * tracker and the deployment model with the cinematic that is current at that moment.
 */
#include "game/tracking/events/BattleCinematicTracker.h"

#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"

namespace Halberd {

BattleCinematicTracker::BattleCinematicTracker() : _battleCinematicModel(GetMowdel<BattleCinematicModel>())
{
    _battleCinematicModel->battleCinematicEvent.Bind({this, &BattleCinematicTracker::SendBattleCinematicEvent});
}

void BattleCinematicTracker::Dispose()
{
    // This override replaces the base's Dispose, so the base's own clean-up has to be called here.
    BattleMatchTracker::Dispose();
    if (_battleCinematicModel) {
        _battleCinematicModel->battleCinematicEvent.Unbind({this, &BattleCinematicTracker::SendBattleCinematicEvent});
    }
}

void BattleCinematicTracker::SendBattleCinematicEvent(BattleCinematicEvent cinematicEvent)
{
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    // Without a battle context the type falls back to PVE. PVP_DEFENSE is tested besides IsPvp, so
    // that mode is reported as PVP in either case.
    const bool isPvp = context && (context->IsPvp() || context->mode == GameMode::PVP_DEFENSE);
    // The signal carries only the kind of event; id, type and skippability are read from the model
    // while it is being handled.
    const BattleCinematicModel& cinematics = *_battleCinematicModel;
    SetAttributes(Json::Members{
        {"battle_pve_match", std::to_string(_lastMatchId)},
        {"battle_pvp_id", std::to_string(_lastMatchId)},
        {"battle_type", isPvp ? "PVP" : "PVE"},
        {"cinematic_event", EnumName(cinematicEvent)},
        {"cinematic_id", cinematics.CurrentCinematicId()},
        {"cinematic_skippable", cinematics.IsSkippable()},
        {"cinematic_type", EnumName(cinematics.CurrentCinematicType())},
    });
    Send();
}

} // namespace Halberd
