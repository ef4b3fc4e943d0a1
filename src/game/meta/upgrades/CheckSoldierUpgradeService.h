#pragma once

#include "game/data/kinds/GameMode.h"
#include "game/net/bridge/VantorComplientService.h"

namespace Halberd {

class ConstantsConfigModel;
class InventoryService;
class ItemsConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class SoldierProgression;
class SoldierTrainingModel;
class SoldiersConfigModel;
class TeamDeploymentModel;

/// The upgrades that a soldier can have now, for the badges of the collection, the hub and team deployment; and the
/// locked soldiers whom the player has collected enough tokens to recruit.
class CheckSoldierUpgradeService final : public VantorComplientService
{
    DECLARE_TYPE(CheckSoldierUpgradeService, VantorComplientService);

public:
    /// Bits of an upgrade mask.
    static constexpr int RANK_UP = 1;
    static constexpr int TRAINING = 2;
    static constexpr int GEAR = 4;
    static constexpr int WEAPON = 8;
    static constexpr int ALL_UPGRADES = 15;

    /// The bits are tried in order, and the first that holds answers.
    bool IsSoldierUpgradable(uint32_t soldierId, int upgradeMask, GameMode mode) const;

    /// In the current mode, for any soldier of the session.
    bool AreSoldiersUpgradable(int upgradeMask) const;

    /// The locked soldiers who could be ranked up into the team now, in the order of the progression model.
    std::vector<uint32_t> GetUnlockableSoldierIds() const;

    /// 0 when none became recruitable in this session.
    uint32_t GetFirstUnlockableSoldierId() const;

private:
    void Start() override;
    void Destroy() override;
    void OnCustomTesselReady() override;

    GameMode CurrentMode() const;
    bool CanRankUp(const SoldierProgression& soldier, GameMode mode) const;
    bool CanTrain(const SoldierProgression& soldier) const;
    bool CanUpgradeGear(const SoldierProgression& soldier) const;
    bool CanChangeWeapon(const SoldierProgression& soldier) const;

    void NewSoldierAvailableHandler(uint32_t soldierId);

    Handle<PlayerProgressionModel> _player;
    Handle<PlayerSessionModel> _session;
    Handle<SoldierTrainingModel> _training;
    Handle<ItemsConfigModel> _items;
    Handle<SoldiersConfigModel> _soldiers;
    Handle<ConstantsConfigModel> _constants;
    Handle<TeamDeploymentModel> _teamDeployment;
    Handle<InventoryService> _inventory;
};

} // namespace Halberd
