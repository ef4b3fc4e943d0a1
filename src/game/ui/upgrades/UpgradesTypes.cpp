/*
 * Adds the popups and views of the upgrade screens to the given TypeRegistry, one Add call for
 * each related group. Add takes the classes as template arguments, so a new one needs both its
 * header above and a place in one of these lists.
 */
#include "game/ui/upgrades/UpgradesTypes.h"

#include "game/ui/upgrades/GearCraftingHistoryView.h"
#include "game/ui/upgrades/GearCraftingPopup.h"
#include "game/ui/upgrades/GearGradeUpPopup.h"
#include "game/ui/upgrades/NewSoldierAvailableView.h"
#include "game/ui/upgrades/NewSoldierViews.h"
#include "game/ui/upgrades/SoldierCeremoniesView.h"
#include "game/ui/upgrades/SoldierRankUpPopup.h"
#include "game/ui/upgrades/SoldierTrainingPopup.h"
#include "game/ui/upgrades/SoldierUpgrade3DView.h"
#include "game/ui/upgrades/SoldierUpgradeMotionStatView.h"

namespace Halberd {

void RegisterUpgradesTypes(TypeRegistry& types)
{
    types.Add<SoldierTrainingPopup, SoldierRankUpPopup>();
    types.Add<GearCraftingPopup, GearCraftingHistoryView, GearGradeUpPopup>();
    types.Add<NewSoldierAvailableView, NewSoldierCameraView, NewSoldierPreviewView>();
    types.Add<SoldierCeremoniesView, SoldierUpgrade3DView, SoldierUpgradeMotionStatView>();
}

} // namespace Halberd
