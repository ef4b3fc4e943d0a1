#pragma once

#include "game/data/previews/UISoldiersModel.h"
#include "game/helpers/battle/BattleHelper.h"

namespace Halberd {

/// Makes the soldiers' previews, which are costly, and keeps a squad's worth of them from one screen to the next. To
/// make room it destroys the oldest.
class UISoldiersPool
{
public:
    static constexpr char ANIMATOR_CONTROLLER_DIRECTORY[] = "AnimatorController/Characters_UI";
    static constexpr int POOL_SIZE_LIMIT = BattleHelper::TEAM_SIZE;

    explicit UISoldiersPool(UISoldiersModel& model) : _model(&model) {}

    /// The weapon with which the soldier is shown at present.
    static uint32_t CurrentWeaponId(const SoldierConfig& config);

    /// Sees to it that the model has a preview of the soldier, inactive if it is new. False when the soldier's
    /// template cannot be loaded.
    bool Instantiate(SoldierConfig& config);

    /// Puts the weapon, inactive, into the soldier's hand. Each weapon is tried once.
    static void InstantiateWeapon(UISoldier& soldier, uint32_t weaponId);

    void Destroy(uint32_t soldierId);
    void ClearAll();

    bool HasAvailablePoolSlot() const { return Count(_itemsRegistry) < POOL_SIZE_LIMIT; }

private:
    void Register(const Ref<UISoldier>& soldier);

    Handle<UISoldiersModel> _model;

    /// Soldier ids, the oldest first.
    std::vector<uint32_t> _itemsRegistry;
};

} // namespace Halberd
