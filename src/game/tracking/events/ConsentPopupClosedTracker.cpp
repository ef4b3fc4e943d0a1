/*
 * Times a consent popup from its arrival in OnPopupChanged to the end of its hiding. The popup is
 * recognised by the mark on its type; its arrival stores the game time and adds a hideEnded
 * listener, which sends the event with the consents then found in the preferences.
 */
#include "game/tracking/events/ConsentPopupClosedTracker.h"

#include "base/object/Global.h"
#include "engine/device/Preferences.h"
#include "engine/loop/FrameTime.h"
#include "framework/popups/IPopup.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/tracking/events/ConsentPopupAttribute.h"

#include <cmath>

namespace Halberd {

void ConsentPopupClosedTracker::OnPopupChanged(IPopup& popup)
{
    if (!popup.GetType().FindMark<ConsentPopupAttribute>()) {
        return;
    }
    _lastConsentPopupTime = Global<FrameTime>().gameTime;
    popup.hideEnded.Add({this, &ConsentPopupClosedTracker::SendConsentPopupClosedTrackingEvent});
}

void ConsentPopupClosedTracker::SendConsentPopupClosedTrackingEvent(IPopup& popup)
{
    // Each showing adds the listener anew, so it is removed here to keep a popup that is shown
    // again from reporting twice.
    popup.hideEnded.Remove({this, &ConsentPopupClosedTracker::SendConsentPopupClosedTrackingEvent});
    const Preferences& preferences = Global<Preferences>();
    SetAttributes(Json::Members{
        {"age", nullptr},
        {"duration", static_cast<int>(std::nearbyint(Global<FrameTime>().gameTime - _lastConsentPopupTime))},
        {"analytics_optin", preferences.GetInt(PrefHelper::GDPR_ANALYTICS)},
        {"marketing_optin", preferences.GetInt(PrefHelper::GDPR_MARKETING)},
        {"popup_modular_version", "1_1_1"},
    });
    Send();
}

} // namespace Halberd
