/*
 * Takes a soldier off the session's list of newly unlockable ones after telling the listeners, or
 * empties the list when the id is 0.
 */
#include "game/meta/soldiers/MarkNewAvailableSoldierPopupAsReadController.h"

#include "base/containers/Lists.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/events/SoldierEvents.h"

namespace Halberd {

// An id that is not in the list is ignored: no signal is raised.
void MarkNewAvailableSoldierPopupAsReadController::Execute()
{
    PlayerSessionModel& session = *GetModel<PlayerSessionModel>();
    const uint32_t soldierId = GetEvent<SoldierEvent>()->soldierId;
    if (soldierId == 0) {
        session.newUnlockableSoldierIds.clear();
    } else if (Contains(session.newUnlockableSoldierIds, soldierId)) {
        // The listeners still find the soldier in the list.
        session.newUnlockableSoldierSeen.Execute(soldierId);
        RemoveFirst(session.newUnlockableSoldierIds, soldierId);
    }
}

} // namespace Halberd
