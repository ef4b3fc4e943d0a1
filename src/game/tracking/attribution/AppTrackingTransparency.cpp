/*
 * Answers for the tracking permission by asking the iOS permission object where there is one, and
 * otherwise as if the player had agreed. The answer to a request, whether the system's or the
 * fixed one, passes through OnAnswered to one global event that all instances share.
 */
#include "game/tracking/attribution/AppTrackingTransparency.h"

#include "base/object/Global.h"
#include "engine/logging/SharedSymbols.h"

namespace Halberd {
namespace {

/// The system's permission on iOS, or none where the player is never asked.
IosTrackingPermission* System()
{
    return Global<SharedSymbols>().IS_TARGETING_IOS ? FindGlobal<IosTrackingPermission>() : nullptr;
}

} // namespace

AppTrackingTransparencyStatus AppTrackingTransparency::GetStatus() const
{
    const IosTrackingPermission* system = System();
    return system ? system->GetStatus() : AppTrackingTransparencyStatus::Authorized;
}

bool AppTrackingTransparency::PermissionNeverRequested() const
{
    const IosTrackingPermission* system = System();
    return system && system->PermissionNeverRequested();
}

void AppTrackingTransparency::RequestAuthorization()
{
    if (IosTrackingPermission* system = System()) {
        system->RequestAuthorization({this, &AppTrackingTransparency::OnAnswered});
        return;
    }
    // Without a system permission the event is raised inside this call, so a listener must be
    // added to RequestFinished before the request to hear it.
    OnAnswered(AppTrackingTransparencyStatus::Authorized);
}

Event<AppTrackingTransparencyStatus>& AppTrackingTransparency::RequestFinished()
{
    return Global<AppTrackingTransparencyListeners>().requestFinishedInternal;
}

void AppTrackingTransparency::OnAnswered(AppTrackingTransparencyStatus status)
{
    RequestFinished().Raise(status);
}

} // namespace Halberd
