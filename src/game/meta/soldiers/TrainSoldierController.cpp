/*
 * Trains a soldier to the level asked for, at the expense that its training solution gives for
 * that level. Execute keeps the expense and the level in fields and sends the level and the
 * materials; UpdateProgression charges and applies those same fields, so a plan that changes in
 * between does not alter the price. ClearData resets them.
 */
#include "game/meta/soldiers/TrainSoldierController.h"

#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/store/StoreModel.h"
#include "game/data/training/SoldierTrainingModel.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/RouteHelper.h"

namespace Halberd {

void TrainSoldierController::CreationComplete()
{
    Super::CreationComplete();
    _trainingModel = GetModel<SoldierTrainingModel>();
}

void TrainSoldierController::Execute()
{
    // The check comes before the fields are touched: they hold one training only, and a second
    // event would overwrite values still needed for the first.
    if (IsCoolingDown()) {
        return;
    }
    Super::Execute();
    const auto& event = ServedEvent<SoldierTrainingNetworkEvent>();
    _updatedLevel = event.level;
    _expense = _trainingModel->soldierTrainingSolutionById.At(event.soldierId)->GetTrainingExpenseAtLevel(event.level);

    Json::Members trainingItems;
    // Ids and quantities are matched by position, here and in UpdateProgression: the first id goes
    // with materialQuantities[0]. A change to the order or number of the ids must be made in the
    // quantities too.
    for (size_t index = 0; index < ItemIdHelper::TRAINING_MATERIAL_IDS.size(); ++index) {
        trainingItems.Add(std::to_string(ItemIdHelper::TRAINING_MATERIAL_IDS[index]),
                          _expense.materialQuantities[index]);
    }
    _params.Set(RouteHelper::REFERENCE, event.soldierId);
    _params.Set(RouteHelper::LEVEL, event.level);
    _params.Set(RouteHelper::TRAINING_ITEMS, std::move(trainingItems));
    PushActivity(RouteHelper::SOLDIER_LEVELUP);
}

void TrainSoldierController::UpdateProgression()
{
    PlayerProgressionModel& player = *_playerProgressionModel;
    player.RemoveItems(ItemIdHelper::CASH, _expense.softCurrencyCost);
    for (size_t index = 0; index < ItemIdHelper::TRAINING_MATERIAL_IDS.size(); ++index) {
        player.RemoveItems(ItemIdHelper::TRAINING_MATERIAL_IDS[index], _expense.materialQuantities[index]);
    }

    // The experience is the plan's remainder, whatever the soldier had before: the server counts the same way.
    SoldierProgression& soldier = Soldier();
    soldier.xp = _expense.modulo;
    soldier.soldierLevel = _updatedLevel;
    _storeModel->isDirty = true;
}

void TrainSoldierController::ExecuteSignals()
{
    _playerProgressionModel->soldierTrained.Execute(SoldierId());
}

void TrainSoldierController::ClearData()
{
    _expense = {};
    _updatedLevel = 0;
}

} // namespace Halberd
