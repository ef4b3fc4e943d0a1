/*
 * Asks iOS for the tracking permission and hands the answer to one waiting callback. The framework
 * object is made only when iOS is the target, and the public methods test for it before they use
 * it. A request stores the callback, listens on the static RequestFinished event and starts the
 * authorization; the handler then stops listening, passes the status on and logs it.
 */
#include "game/tracking/attribution/IosAttFrameworkProvider.h"

#include "base/object/Global.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"

#include <fmt/format.h>

namespace Halberd {

IosAttFrameworkProvider::IosAttFrameworkProvider()
{
    if (Global<SharedSymbols>().IS_TARGETING_IOS) {
        _attFramework = New<AppTrackingTransparency>();
    }
}

bool IosAttFrameworkProvider::IsAttPopupRequired() const
{
    return _attFramework && _attFramework->GetStatus() == AppTrackingTransparencyStatus::NotDetermined;
}

void IosAttFrameworkProvider::ShowNativeAttRequestPopup(StatusCallback callback)
{
    if (!_attFramework) {
        LiveLogger::LogError("Tracking error. Can't show ATT popup");
        return;
    }
    _externalAttCallback = std::move(callback);
    // Listening starts before the request, so an answer that comes at once is not missed.
    AppTrackingTransparency::RequestFinished().Add({this, &IosAttFrameworkProvider::AttRequestFinishedHandler});
    _attFramework->RequestAuthorization();
}

AppTrackingTransparencyStatus IosAttFrameworkProvider::GetCurrentATTStatus() const
{
    if (!_attFramework) {
        LiveLogger::LogError("Tracking error. Can't provide system ATT status");
        return AppTrackingTransparencyStatus::NotDetermined;
    }
    return _attFramework->GetStatus();
}

void IosAttFrameworkProvider::AttRequestFinishedHandler(AppTrackingTransparencyStatus status)
{
    AppTrackingTransparency::RequestFinished().Remove({this, &IosAttFrameworkProvider::AttRequestFinishedHandler});
    // The stored callback is emptied before it runs, so a new request made from inside it keeps
    // its own callback.
    if (std::optional<StatusCallback> callback = std::exchange(_externalAttCallback, std::nullopt)) {
        (*callback)(status);
    }
    LogStatus();
}

void IosAttFrameworkProvider::LogStatus() const
{
    LiveLogger::Log(fmt::format("[[IosAttFrameworkProvider] Status = {}, PermissionNeverRequested = {}",
                                EnumName(_attFramework->GetStatus()), _attFramework->PermissionNeverRequested()));
}

} // namespace Halberd
