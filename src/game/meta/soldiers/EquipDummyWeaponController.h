#pragma once

#include "game/controllers/AbstractSoldierProgressionController.h"

namespace Halberd {

/// Puts a weapon into a soldier's hands without telling the server.
class EquipDummyWeaponController final : public AbstractSoldierProgressionController
{
    DECLARE_TYPE(EquipDummyWeaponController, AbstractSoldierProgressionController);

private:
    void Execute() override;
    void UpdateProgression() override;
    void ExecuteSignals() override;
};

} // namespace Halberd
