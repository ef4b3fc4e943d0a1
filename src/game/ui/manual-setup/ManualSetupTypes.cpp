/*
 * Puts the views and the widget of the manual set-up into the type registry with a single call.
 */
#include "game/ui/manual-setup/ManualSetupTypes.h"

#include "game/ui/manual-setup/AbstractBattleManualSetupView.h"
#include "game/ui/manual-setup/AbstractBattleStateView.h"
#include "game/ui/manual-setup/ArenaManualSetupView.h"
#include "game/ui/manual-setup/BattleManualSetupHeaderView.h"
#include "game/ui/manual-setup/ManualSetupCameraView.h"
#include "game/ui/manual-setup/ManualSoldierWidget.h"
#include "game/ui/manual-setup/MiscellaneousManualSetupView.h"
#include "game/ui/manual-setup/OrderManualSetupView.h"
#include "game/ui/manual-setup/TeamManualSetupView.h"

namespace Halberd {

void RegisterManualSetupTypes(TypeRegistry& types)
{
    // The two abstract bases are listed ahead of the classes derived from them: the header view
    // extends the first, the miscellaneous and order views the second.
    types.Add<AbstractBattleStateView, AbstractBattleManualSetupView, BattleManualSetupHeaderView>();
    types.Add<MiscellaneousManualSetupView, ArenaManualSetupView, OrderManualSetupView, TeamManualSetupView>();
    types.Add<ManualSetupCameraView, ManualSoldierWidget>();
}

} // namespace Halberd
