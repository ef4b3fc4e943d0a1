/*
 * Names the scenes and marks of the screens about soldiers and their equipment, leaving loading
 * and unloading to ScreenState. The sheet and its activation variant use the same scenes and
 * context type but are separate classes, so a change to one does not reach the other.
 * NewSoldierAvailableInterceptor names both, as the states that can be reached from the new
 * soldier's screen while soldiers wait.
 */
#include "game/flow/states/SoldierStates.h"

#include "game/flow/states/StateMarks.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/scenes/SceneHelper.h"

namespace Halberd {

using namespace ItemIdHelper;
using namespace SceneHelper;

void SoldierCollectionState::Describe(TypeBuilder<SoldierCollectionState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
    type.Mark(AutoCleanUpStateAttribute{.waitForSceneUnload = true});
}

SoldierCollectionState::SoldierCollectionState() : ScreenState({SOLDIER_COLLECTION_SCREEN_SCENE_NAME}) {}

void SoldierSheetState::Describe(TypeBuilder<SoldierSheetState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
    type.Mark(HeaderCurrencyAttribute{.currencyIds = {CASH}});
    type.Mark(AutoCleanUpStateAttribute{.waitForSceneUnload = true});
    type.Mark(StateContextProvider::Of<SoldierSheetStateContext>());
}

SoldierSheetState::SoldierSheetState()
    : ScreenState({SOLDIER_SHEET_SCREEN_2D_SCENE_NAME, SOLDIER_SHEET_SCREEN_3D_SCENE_NAME, SOLDIER_SHEET_SCENE_NAME})
{
}

// Unlike SoldierSheetState, this state carries no AutoCleanUpStateAttribute, so the two sets of
// marks are not interchangeable.
void SoldierSheetActivatePopupState::Describe(TypeBuilder<SoldierSheetActivatePopupState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
    type.Mark(HeaderCurrencyAttribute{.currencyIds = {CASH}});
    type.Mark(StateContextProvider::Of<SoldierSheetStateContext>());
}

// With the soldier's stand too: the collection opens this state directly, and without the stand its soldier would
// never show.
SoldierSheetActivatePopupState::SoldierSheetActivatePopupState()
    : ScreenState({SOLDIER_SHEET_SCREEN_2D_SCENE_NAME, SOLDIER_SHEET_SCREEN_3D_SCENE_NAME, SOLDIER_SHEET_SCENE_NAME})
{
}

void WeaponChangeState::Describe(TypeBuilder<WeaponChangeState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
    type.Mark(AutoCleanUpStateAttribute{.waitForSceneUnload = true});
}

// ScreenState passes the names on in the order given: the 3D scene comes first here, whereas the
// sheet's list begins with the 2D one.
WeaponChangeState::WeaponChangeState()
    : ScreenState({WEAPON_CHANGE_SCREEN_3D_SCENE_NAME, WEAPON_CHANGE_SCREEN_2D_SCENE_NAME})
{
}

// NewSoldierAvailableInterceptor compares the state being left with exactly this type, so another
// state showing these scenes would not hold the player back.
NewSoldierAvailableState::NewSoldierAvailableState()
    : ScreenState({NEW_SOLDIER_AVAILABLE_SCREEN_3D_SCENE_NAME, NEW_SOLDIER_AVAILABLE_SCREEN_2D_SCENE_NAME})
{
}

void FindItemState::Describe(TypeBuilder<FindItemState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
    type.Mark(HeaderCurrencyAttribute{.currencyIds = {CAMPAIGN_ENERGY, GOLD}});
    type.Mark(AutoCleanUpStateAttribute{.waitForSceneUnload = true});
    // The constructor takes no arguments, so data for one visit belongs in this context.
    type.Mark(StateContextProvider::Of<FindItemStateContext>());
}

FindItemState::FindItemState() : ScreenState({FIND_ITEM_SCREEN_SCENE_NAME}) {}

} // namespace Halberd
