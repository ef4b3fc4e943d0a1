/*
 * Crafts, equips or just displays a soldier's weapon. Crafting and equipping send the soldier's
 * and the weapon's id, then change the progression in UpdateProgression and raise their signals in
 * ExecuteSignals. Displaying sends nothing and touches only the session's current weapon.
 */
#include "game/meta/soldiers/WeaponControllers.h"

#include "base/containers/Lists.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/items/WeaponItemConfig.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/helpers/network/RouteHelper.h"

namespace Halberd {

namespace {

// This only fills in the parameters; the caller must push the activity afterwards, with its own
// route.
void SendWeaponActivity(Json::Members& params, const SoldierWeaponNetworkEvent& event)
{
    params.Set(RouteHelper::SOLDIER_REFERENCE, event.soldierId);
    params.Set(RouteHelper::WEAPON_REFERENCE, event.weaponId);
}

} // namespace

void UnlockWeaponController::Execute()
{
    Super::Execute();
    SendWeaponActivity(_params, ServedEvent<SoldierWeaponNetworkEvent>());
    PushActivity(RouteHelper::WEAPON_CRAFT);
}

void UnlockWeaponController::UpdateProgression()
{
    const uint32_t weaponId = ServedEvent<SoldierWeaponNetworkEvent>().weaponId;
    PlayerProgressionModel& player = *_playerProgressionModel;
    player.AddItems(weaponId, 1);
    Soldier().selectedWeaponId = weaponId;
    // Each material is charged at its own cost: a weapon that needs 5 of one and 2 of another
    // takes exactly those amounts from the player.
    for (const auto& [materialId, cost] : _itemsModel->GetWeapon(weaponId).materialCostByMaterialId) {
        player.RemoveItems(materialId, cost);
    }
}

void UnlockWeaponController::ExecuteSignals()
{
    // Crafting also changes the weapon in the soldier's hands, so listeners of either signal are
    // told, those of the unlock first.
    _playerProgressionModel->soldierWeaponUnlocked.Execute(SoldierId());
    _playerProgressionModel->soldierWeaponChanged.Execute(SoldierId());
}

void EquipWeaponController::Execute()
{
    Super::Execute();
    SendWeaponActivity(_params, ServedEvent<SoldierWeaponNetworkEvent>());
    PushActivity(RouteHelper::WEAPON_ASSIGN);
}

void EquipWeaponController::UpdateProgression()
{
    Soldier().selectedWeaponId = ServedEvent<SoldierWeaponNetworkEvent>().weaponId;
}

void EquipWeaponController::ExecuteSignals()
{
    _playerProgressionModel->soldierWeaponChanged.Execute(SoldierId());
}

void SelectWeaponController::Execute()
{
    PlayerSessionModel& session = *GetTesselModel<PlayerSessionModel>(this);
    const uint32_t weaponId = GetEvent<WeaponEvent>()->weaponId;
    const uint32_t soldierId = session.SelectedSoldierConfig()->id;
    const std::vector<uint32_t>& weaponIds = GetModel<ItemsConfigModel>()->orderedWeaponIdsBySoldierId.At(soldierId);
    session.currentWeaponId = weaponId;
    // The index is the weapon's place in the selected soldier's ordered list, so a soldier must be
    // selected beforehand. Id and index are both set before the signal, so that listeners read a
    // matching pair.
    session.currentWeaponIndex = IndexOf(weaponIds, weaponId);
    session.currentWeaponChanged.Execute();
}

} // namespace Halberd
