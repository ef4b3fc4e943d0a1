/*
 * Unlocks a soldier, raises its rank or raises its gear level, all by one pattern: Execute sends
 * the request with the soldier's id, UpdateProgression applies the result to the player's items
 * and the soldier's progression, and ExecuteSignals tells the listeners. The unlock works out its
 * costs and rank in Execute and keeps them by event until the answer, while the rank upgrade works
 * them out in UpdateProgression.
 */
#include "game/meta/soldiers/SoldierRankControllers.h"

#include "base/containers/Lists.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/items/Price.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/training/SoldierTrainingModel.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/RouteHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"

namespace Halberd {

void UnlockSoldierController::CreationComplete()
{
    Super::CreationComplete();
    _trainingModel = GetModel<SoldierTrainingModel>();
}

void UnlockSoldierController::Execute()
{
    Super::Execute();
    const SoldierProgression& soldier = Soldier();
    const SoldiersConfigModel& soldiers = *_soldiersModel;
    // The key is the event's address, so the handlers of the answer must run with the same event
    // in _event. The entry is stored before the activity is pushed, so that they find it.
    _costsByRequest.Set(
        _event.Get(), {
                          .tokenId = _itemsModel->tokenIdsBySoldierId.At(soldier.soldierId),
                          .tokenCost = SoldierConfigHelper::GetNextRankTokenCost(soldiers, soldier, GameMode::CAMPAIGN),
                          .softCurrencyCost = SoldierConfigHelper::GetNextRankCurrencyCost(soldiers, soldier).amount,
                          .rank = SoldierConfigHelper::GetNextRank(soldiers, soldier, GameMode::CAMPAIGN),
                      });
    _params.Set(RouteHelper::REFERENCE, soldier.soldierId);
    PushActivity(RouteHelper::SOLDIER_UNLOCK);
}

void UnlockSoldierController::UpdateProgression()
{
    // The costs are copied, because the entry is removed on the next line while the values are
    // still needed below.
    const Costs costs = _costsByRequest.At(_event.Get());
    _costsByRequest.Remove(_event.Get());

    PlayerProgressionModel& player = *_playerProgressionModel;
    player.RemoveItems(ItemIdHelper::CASH, costs.softCurrencyCost);
    player.RemoveItems(costs.tokenId, costs.tokenCost);

    SoldierProgression& soldier = Soldier();
    soldier.rank = costs.rank;
    soldier.unlocked = true;
    // The first weapon in the soldier's ordered list is the one it starts with; it is put into the
    // soldier's hands and also added to the player's items.
    soldier.selectedWeaponId = At(_itemsModel->orderedWeaponIdsBySoldierId.At(soldier.soldierId), 0);
    player.AddItems(soldier.selectedWeaponId, 1);
    _trainingModel->TrainingSolutionsOutdated();
    _storeModel->isDirty = true;
}

void UnlockSoldierController::ExecuteSignals()
{
    const uint32_t soldierId = SoldierId();
    PlayerSessionModel& session = *_playerSessionModel;
    session.unlockedSoldiers.push_back(_playerProgressionModel->soldierIdToSoldierProgression.At(soldierId));
    session.SortSoldierProgression(*_soldiersModel, *_itemsModel, *_playerProgressionModel);
    // The session's lists are brought up to date before the signal, so that listeners no longer
    // find the soldier among the unlockable ones.
    RemoveFirst(session.newUnlockableSoldierIds, soldierId);
    _playerProgressionModel->soldierUnlocked.Execute(soldierId);
}

void UnlockSoldierController::NetworkActivityFail()
{
    Super::NetworkActivityFail();
    // UpdateProgression removes the entry when the unlock succeeds; a failure and a soft error
    // must drop it too, or it would stay in the map.
    _costsByRequest.Remove(_event.Get());
}

void UnlockSoldierController::SoftErrorCatched(int code)
{
    Super::SoftErrorCatched(code);
    _costsByRequest.Remove(_event.Get());
}

void UpgradeSoldierRankController::Execute()
{
    Super::Execute();
    _params.Set(RouteHelper::REFERENCE, SoldierId());
    PushActivity(RouteHelper::SOLDIER_RANKUP);
}

void UpgradeSoldierRankController::UpdateProgression()
{
    SoldierProgression& soldier = Soldier();
    const SoldiersConfigModel& soldiers = *_soldiersModel;
    // Rank and both costs are read before soldier.rank changes, because they are worked out from
    // the current rank. For a soldier going from rank 2 to 3, reading them afterwards would give
    // the price of rank 4.
    const int nextRank = SoldierConfigHelper::GetNextRank(soldiers, soldier, GameMode::CAMPAIGN);
    const int currencyCost = SoldierConfigHelper::GetNextRankCurrencyCost(soldiers, soldier).amount;
    const int tokenCost = SoldierConfigHelper::GetNextRankTokenCost(soldiers, soldier, GameMode::CAMPAIGN);

    PlayerProgressionModel& player = *_playerProgressionModel;
    player.RemoveItems(ItemIdHelper::CASH, currencyCost);
    player.RemoveItems(_itemsModel->tokenIdsBySoldierId.At(soldier.soldierId), tokenCost);
    soldier.rank = nextRank;
}

void UpgradeSoldierRankController::ExecuteSignals()
{
    _playerProgressionModel->soldierRankUpgraded.Execute(SoldierId());
}

void UpgradeSoldierGearLevelController::Execute()
{
    Super::Execute();
    _params.Set(RouteHelper::REFERENCE, SoldierId());
    PushActivity(RouteHelper::GEARSLOT_LEVELUP);
}

void UpgradeSoldierGearLevelController::UpdateProgression()
{
    SoldierProgression& soldier = Soldier();
    soldier.slotEquipped = 0;
    ++soldier.gearLevel;
}

void UpgradeSoldierGearLevelController::ExecuteSignals()
{
    _playerProgressionModel->soldierGearLevelUpgraded.Execute(SoldierId());
}

} // namespace Halberd
