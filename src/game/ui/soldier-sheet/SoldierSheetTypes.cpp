/*
 * Adds the component types of the soldier sheet to the registry passed in by the caller, so that
 * one call covers the sheet, its info panel, the companion views, the stat list and the gear
 * button.
 */
#include "game/ui/soldier-sheet/SoldierSheetTypes.h"

#include "game/ui/soldier-sheet/GearButton.h"
#include "game/ui/soldier-sheet/InfoSheetStatListWidgets.h"
#include "game/ui/soldier-sheet/SkillRadar.h"
#include "game/ui/soldier-sheet/SoldierHDView.h"
#include "game/ui/soldier-sheet/SoldierInfoSheetTeamBonusWidget.h"
#include "game/ui/soldier-sheet/SoldierInfoSheetView.h"
#include "game/ui/soldier-sheet/SoldierSheetCompanionViews.h"
#include "game/ui/soldier-sheet/SoldierSheetView.h"
#include "game/ui/soldier-sheet/SoldierUIView.h"

namespace Halberd {

void RegisterSoldierSheetTypes(TypeRegistry& types)
{
    types.Add<SoldierSheetView, SoldierInfoSheetView, SoldierInfoSheetTeamBonusWidget, SkillRadar>();
    // The first three share the header SoldierSheetCompanionViews.h.
    types.Add<SoldierSheetCameraView, SoldierSheetRootView, SwitchSoldierView, SoldierUIView, SoldierHDView>();
    types.Add<InfoSheetStatAnkerWidget, InfoSheetStatRowWidget, InfoSheetStatListWidget>();
    types.Add<GearButton>();
}

} // namespace Halberd
