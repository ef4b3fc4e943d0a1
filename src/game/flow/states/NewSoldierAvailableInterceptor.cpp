/*
 * Sends a switch away from the new soldier's screen back to that same screen while the session
 * still lists soldiers to present.
 */
#include "game/flow/states/NewSoldierAvailableInterceptor.h"

#include "game/data/bridge/TesselBridge.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/states/SoldierStates.h"

namespace Halberd {

const TypeInfo* NewSoldierAvailableInterceptor::TryIntercept(const TypeInfo* fromState, const TypeInfo& toState)
{
    const bool isToSheet =
        toState == TypeOf<SoldierSheetState>() || toState == TypeOf<SoldierSheetActivatePopupState>();
    if (fromState != &TypeOf<NewSoldierAvailableState>() || isToSheet) {
        return nullptr;
    }
    // Without a session, or once the list is empty, null lets the switch go ahead.
    const Handle<PlayerSessionModel> session = GetTesselModel<PlayerSessionModel>(this);
    return session && !session->newUnlockableSoldierIds.empty() ? fromState : nullptr;
}

} // namespace Halberd
