#pragma once

#include "game/data/session/SoldierUpgradeType.h"
#include "game/tracking/Tracker.h"

namespace Halberd {

class ItemsConfigModel;
class PlayerProgressionModel;
class SoldiersConfigModel;

/// Reports a soldier's level, rank, gear and weapon after each of its upgrades, and when it is unlocked.
class SoldierStateUpdateTracker final : public AttributedTracker
{
    DECLARE_TYPE(SoldierStateUpdateTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "SOLDIER_STATE_UPDATE";

    SoldierStateUpdateTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnSoldierUnlocked(uint32_t soldierId) { SendSoldierState(soldierId, SoldierUpgradeType::UNLOCK); }
    void OnSoldierTrained(uint32_t soldierId) { SendSoldierState(soldierId, SoldierUpgradeType::LEVEL); }
    void OnSoldierRankUpgraded(uint32_t soldierId) { SendSoldierState(soldierId, SoldierUpgradeType::RANK); }
    void OnSoldierGearEquipped(uint32_t soldierId) { SendSoldierState(soldierId, SoldierUpgradeType::GEAR_SLOT); }
    void OnSoldierGearLevelUpgraded(uint32_t soldierId) { SendSoldierState(soldierId, SoldierUpgradeType::GEAR_GRADE); }
    void OnSoldierWeaponChanged(uint32_t soldierId) { SendSoldierState(soldierId, SoldierUpgradeType::WEAPON); }

    /// Nothing for a soldier that the configuration or the player's progression does not know.
    void SendSoldierState(uint32_t soldierId, SoldierUpgradeType upgradeType);

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<SoldiersConfigModel> _soldiersModel;
    Handle<ItemsConfigModel> _itemsModel;
};

} // namespace Halberd
