/*
 * Registers the soldier widget classes with the type registry that the caller passes in. It keeps
 * no state of its own; a further widget joins by having its header included above and its class
 * named in one of the template lists.
 */
#include "game/ui/screens/soldiers/SoldierWidgetTypes.h"

#include "game/ui/screens/soldiers/AbilitiesTooltipWidget.h"
#include "game/ui/screens/soldiers/AbilityWidget.h"
#include "game/ui/screens/soldiers/LockWidget.h"
#include "game/ui/screens/soldiers/SoldierInfoSheetAbilityWidget.h"
#include "game/ui/screens/soldiers/SoldierRankHighlightWidgets.h"
#include "game/ui/screens/soldiers/SoldierRankWidget.h"
#include "game/ui/screens/soldiers/SoldierSheetHeaderWidget.h"

namespace Halberd {

void RegisterSoldierWidgetTypes(TypeRegistry& types)
{
    types.Add<SoldierRankWidget, SoldierSheetHeaderWidget>();
    types.Add<SoldierRankHighlightedWidget, RankUpSoldierPortraitWidget, MotionRankIconWidget>();
    types.Add<LockWidget, AbilityLockWidget, AbilityWidget, SoldierInfoSheetAbilityWidget, AbilitiesTooltipWidget>();
}

} // namespace Halberd
