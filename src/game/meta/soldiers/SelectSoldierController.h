#pragma once

#include "game/controllers/VantorComplientController.h"

namespace Halberd {

/// Makes a soldier the selected one, for the soldier's screens and for the state that shows them.
class SelectSoldierController final : public VantorComplientController
{
    DECLARE_TYPE(SelectSoldierController, VantorComplientController);

private:
    void Execute() override;
};

} // namespace Halberd
