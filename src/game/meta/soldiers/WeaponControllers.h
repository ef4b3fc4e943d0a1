#pragma once

#include "game/controllers/AbstractSoldierProgressionController.h"

namespace Halberd {

/// Crafts the soldier's next weapon from its materials, and puts it into the soldier's hands.
class UnlockWeaponController final : public AbstractSoldierProgressionController
{
    DECLARE_TYPE(UnlockWeaponController, AbstractSoldierProgressionController);

private:
    void Execute() override;
    void UpdateProgression() override;
    void ExecuteSignals() override;
};

/// Puts a weapon that the player owns into the soldier's hands.
class EquipWeaponController final : public AbstractSoldierProgressionController
{
    DECLARE_TYPE(EquipWeaponController, AbstractSoldierProgressionController);

private:
    void Execute() override;
    void UpdateProgression() override;
    void ExecuteSignals() override;
};

/// Shows one of the selected soldier's weapons, without equipping it.
class SelectWeaponController final : public VantorComplientController
{
    DECLARE_TYPE(SelectWeaponController, VantorComplientController);

private:
    void Execute() override;
};

} // namespace Halberd
