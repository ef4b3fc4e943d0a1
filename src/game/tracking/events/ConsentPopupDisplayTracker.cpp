/*
 * Sends an event when a popup whose type bears the consent mark arrives, taking the source from
 * the state that is current at that moment.
 */
#include "game/tracking/events/ConsentPopupDisplayTracker.h"

#include "framework/popups/IPopup.h"
#include "game/flow/states/HubStates.h"
#include "game/tracking/events/ConsentPopupAttribute.h"

namespace Halberd {

void ConsentPopupDisplayTracker::OnPopupChanged(IPopup& popup)
{
    if (!popup.GetType().FindMark<ConsentPopupAttribute>()) {
        return;
    }
    // Any state but SettingsState, or none, counts as the homepage.
    const bool fromSettings = dynamic_cast<SettingsState*>(CurrentState().Get()) != nullptr;
    SetAttributes(Json::Members{{"source", fromSettings ? "Settings_Page" : "Homepage"}});
    Send();
}

} // namespace Halberd
