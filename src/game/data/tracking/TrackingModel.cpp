/*
 * Reads the two consent answers from the device's preferences, and finds the player's profile id
 * once the online services have left their uninitialised state.
 */
#include "game/data/tracking/TrackingModel.h"

#include "base/Error.h"
#include "base/object/Global.h"
#include "base/tasks/Waits.h"
#include "engine/device/Preferences.h"
#include "engine/logging/SharedSymbols.h"
#include "game/data/session/OnlineServicesSession.h"
#include "game/helpers/device/PrefHelper.h"

namespace Halberd {

bool TrackingModel::IsAnalyticsEnabled() const
{
    // Only a stored 1 counts as consent; 0 or 2 refuses.
    return Global<Preferences>().GetInt(PrefHelper::GDPR_ANALYTICS) == 1;
}

bool TrackingModel::IsMarketingEnabled() const
{
    return Global<Preferences>().GetInt(PrefHelper::GDPR_MARKETING) == 1;
}

Task<std::string> TrackingModel::KelvaProfileID()
{
    const OnlineServicesSession& services = Global<OnlineServicesSession>();
    // This wait comes before the platform test, so even "N/A" is returned only after the status
    // has moved on.
    co_await WaitUntil([&] { return services.status != QorvservicesStatus::NotInitialized; },
                       "the start of the online services");
    if (!Global<SharedSymbols>().IS_PLATFORM_SERVICES_ENABLED) {
        co_return "N/A";
    }
    if (services.status == QorvservicesStatus::Failed) {
        co_return "???";
    }
    const Facade* facade = services.facade.get();
    // A null facade and a facade without a session both give nullopt, so both end in the throw
    // below.
    const std::optional<SessionInfo> session = facade ? facade->GetSessionInfo() : std::nullopt;
    if (!session) {
        throw InvalidOperationError("The online services have no open session");
    }
    co_return session->profileId;
}

} // namespace Halberd
