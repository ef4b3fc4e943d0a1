/*
 * Writes the event's soldier id into the current state's context, if that state has one for
 * soldiers, then stores the soldier's config in the session and raises the change signal.
 */
#include "game/meta/soldiers/SelectSoldierController.h"

#include "framework/states/StateMachine.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/StateContexts.h"

namespace Halberd {

void SelectSoldierController::Execute()
{
    const uint32_t soldierId = GetEvent<SoldierEvent>()->soldierId;
    if (const auto context = StateMachine().TryGetCurrentStateContext<BaseSoldierStateContext>()) {
        context->soldierId = soldierId;
    }
    PlayerSessionModel& session = *GetTesselModel<PlayerSessionModel>(this);
    session.SetSelectedSoldierConfig(GetModel<SoldiersConfigModel>()->soldiersById.At(soldierId));
    // The signal comes last and takes its id from the config just stored, so listeners already
    // find the new selection in the session.
    GetTesselModel<PlayerProgressionModel>(this)->selectedSoldierChanged.Execute(session.SelectedSoldierConfig()->id);
}

} // namespace Halberd
