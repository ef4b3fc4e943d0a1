#include "game/tracking/events/ConsentPopupDisplayTracker.h"

#include "game/flow/states/HubStates.h"
#include "game/ui/system/consent/GDPRPopup.h"

namespace Halberd {

void ConsentPopupDisplayTracker::OnPopupChanged(IPopup& popup)
{
    if (!dynamic_cast<GDPRPopup*>(&popup)) {
        return;
    }
    const bool fromSettings = dynamic_cast<SettingsState*>(CurrentState().Get()) != nullptr;
    SetAttributes(Json::Members{{"source", fromSettings ? "Settings_Page" : "Homepage"}});
    Send();
}

} // namespace Halberd
