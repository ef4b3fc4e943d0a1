/*
 * Runs the common sequence around a soldier request, while derived classes supply the model change
 * and the signals. Execute clears leftovers and starts a cooldown without an end; a success
 * updates the models, then signals, then clears. A failure or soft error drops the refresh data
 * but does not call ClearData.
 */
#include "game/controllers/AbstractSoldierProgressionController.h"

#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/events/SoldierEvents.h"

namespace Halberd {

void AbstractSoldierProgressionController::CreationComplete()
{
    Super::CreationComplete();
    _soldiersModel = GetModel<SoldiersConfigModel>();
}

void AbstractSoldierProgressionController::Execute()
{
    Super::Execute();
    ClearData();
    ClearRefreshData();
    StartCooldown(/*infinite=*/true);
}

void AbstractSoldierProgressionController::NetworkActivitySuccess()
{
    const uint32_t soldierId = SoldierId();
    Super::NetworkActivitySuccess();
    // Comes before the stats and the sort because both read the models it changes.
    UpdateProgression();

    PlayerProgressionModel& player = *_playerProgressionModel;
    Soldier().UpdateStat(player.soldierIdToCalculatedStat.At(soldierId),
                         *_soldiersModel->GetSoldierConfigById(soldierId), {}, /*updatePower=*/true);
    _playerSessionModel->SortSoldierProgression(*_soldiersModel, *_itemsModel, player);

    // Signals go out before ClearData, so ExecuteSignals can still use what the request gathered.
    ExecuteSignals();
    ClearData();
    ClearRefreshData();
}

void AbstractSoldierProgressionController::NetworkActivityFail()
{
    Super::NetworkActivityFail();
    ClearRefreshData();
}

void AbstractSoldierProgressionController::SoftErrorCatched(int code)
{
    Super::SoftErrorCatched(code);
    ClearRefreshData();
}

uint32_t AbstractSoldierProgressionController::SoldierId() const
{
    return ServedEvent<SoldierNetworkEvent>().soldierId;
}

SoldierProgression& AbstractSoldierProgressionController::Soldier() const
{
    // Looked up on each call, so an entry that UpdateProgression replaces is picked up.
    return *_playerProgressionModel->soldierIdToSoldierProgression.At(SoldierId());
}

} // namespace Halberd
