/*
 * Six progression signals, from unlocking a soldier to changing its weapon, each pass the
 * soldier's id and their own upgrade type to SendSoldierState. That looks up the soldier in the
 * configuration and in the player's progression, and sends its whole state and not just the part
 * that changed. The type alone tells which upgrade caused the event.
 */
#include "game/tracking/events/SoldierStateUpdateTracker.h"

#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"

namespace Halberd {

SoldierStateUpdateTracker::SoldierStateUpdateTracker()
    : _playerProgressionModel(GetMowdel<PlayerProgressionModel>()),
      _soldiersModel(GetModel<SoldiersConfigModel>()),
      _itemsModel(GetModel<ItemsConfigModel>())
{
    PlayerProgressionModel& progression = *_playerProgressionModel;
    // Each signal has a handler of its own because the signals carry only the soldier's id; the
    // handler adds the upgrade type.
    progression.soldierUnlocked.Bind({this, &SoldierStateUpdateTracker::OnSoldierUnlocked});
    progression.soldierTrained.Bind({this, &SoldierStateUpdateTracker::OnSoldierTrained});
    progression.soldierRankUpgraded.Bind({this, &SoldierStateUpdateTracker::OnSoldierRankUpgraded});
    progression.soldierGearEquipped.Bind({this, &SoldierStateUpdateTracker::OnSoldierGearEquipped});
    progression.soldierGearLevelUpgraded.Bind({this, &SoldierStateUpdateTracker::OnSoldierGearLevelUpgraded});
    progression.soldierWeaponChanged.Bind({this, &SoldierStateUpdateTracker::OnSoldierWeaponChanged});
}

void SoldierStateUpdateTracker::Dispose()
{
    // The context's models go before a soft restart disposes the trackers, and their signals with them.
    if (!_playerProgressionModel) {
        return;
    }
    PlayerProgressionModel& progression = *_playerProgressionModel;
    // This list mirrors the one in the constructor: a signal bound there needs its line here, or
    // it keeps a listener that points to a disposed tracker.
    progression.soldierUnlocked.Unbind({this, &SoldierStateUpdateTracker::OnSoldierUnlocked});
    progression.soldierTrained.Unbind({this, &SoldierStateUpdateTracker::OnSoldierTrained});
    progression.soldierRankUpgraded.Unbind({this, &SoldierStateUpdateTracker::OnSoldierRankUpgraded});
    progression.soldierGearEquipped.Unbind({this, &SoldierStateUpdateTracker::OnSoldierGearEquipped});
    progression.soldierGearLevelUpgraded.Unbind({this, &SoldierStateUpdateTracker::OnSoldierGearLevelUpgraded});
    progression.soldierWeaponChanged.Unbind({this, &SoldierStateUpdateTracker::OnSoldierWeaponChanged});
}

void SoldierStateUpdateTracker::SendSoldierState(uint32_t soldierId, SoldierUpgradeType upgradeType)
{
    const Ref<SoldierConfig>* soldier = _soldiersModel->soldiersById.Find(soldierId);
    // The event tells what the progression holds at this moment, so the model must store an
    // upgrade before it raises the signal for it to show.
    const Ref<SoldierProgression>* progression = _playerProgressionModel->soldierIdToSoldierProgression.Find(soldierId);
    // Both entries are needed: the configuration gives the reference that names the soldier, the
    // progression gives the values.
    if (!soldier || !progression) {
        return;
    }
    const SoldierProgression& state = **progression;
    // A weapon missing from the configuration leaves its member empty rather than losing the upgrade.
    const Ref<ItemConfig>* weapon = _itemsModel->itemsById.Find(state.selectedWeaponId);
    // Training a soldier to level 8 at rank 2 sends type LEVEL with level 8 and rank 2, along with
    // its unchanged gear and weapon. Soldier and weapon are told by their configuration
    // references, not by the numeric ids used for the lookups.
    SetAttributes(Json::Members{
        {"soldier_id", (*soldier)->referenceId},
        {"soldier_update_type", EnumName(upgradeType)},
        {"soldier_state_level", state.soldierLevel},
        {"soldier_state_rank", state.rank},
        {"soldier_state_grade", state.gearLevel},
        {"soldier_state_slots", state.slotEquipped},
        {"soldier_state_weapon", weapon ? (*weapon)->referenceId : std::string()},
    });
    Send();
}

} // namespace Halberd
