#include "game/data/debug/ManualSetupModel.h"

namespace Halberd {

void ManualSetupModel::manualSetupState(BattleManualSetupStateEnum state)
{
    if (state == _manualSetupState) {
        return;
    }
    _manualSetupState = state;
    stateChanged.Execute(state);
}

} // namespace Halberd
