#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

/// Works out again which soldiers can be trained now.
struct UpdateSoldiersTrainableStateCommand : Command
{
};

/// Works out again one soldier's training plan, if the plans are stale.
struct UpdateSoldierTrainingInfoCommand : Command
{
    uint32_t SoldierId = 0;
    /// Stop at the levels that the player's soft currency does not pay for.
    bool CheckCurrency = false;
    /// Tell the screens, if the soldier is the selected one.
    bool UpdateSelectedSoldier = false;
};

} // namespace Halberd
