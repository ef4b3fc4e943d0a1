/*
 * Changes a soldier's selected weapon locally: Execute pushes no activity and reports success
 * itself, UpdateProgression stores the weapon id and ExecuteSignals announces it.
 */
#include "game/meta/soldiers/EquipDummyWeaponController.h"

#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/events/SoldierEvents.h"

namespace Halberd {

void EquipDummyWeaponController::Execute()
{
    Super::Execute();
    NetworkActivitySuccess();
}

void EquipDummyWeaponController::UpdateProgression()
{
    Soldier().selectedWeaponId = ServedEvent<SoldierWeaponNetworkEvent>().weaponId;
}

void EquipDummyWeaponController::ExecuteSignals()
{
    _playerProgressionModel->soldierWeaponChanged.Execute(SoldierId());
}

} // namespace Halberd
