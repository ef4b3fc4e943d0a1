/*
 * Passes each call on to the providers one after another and keeps the two flags that guard the
 * start-up calls. Configure must come before TrackInstall, which refuses to run without it.
 * StartTracking and SendEvent check neither flag, so a provider has to judge for itself whether it
 * is ready.
 */
#include "game/online/analytics/AnalyticsManager.h"

namespace Halberd {

AnalyticsManager::AnalyticsManager(std::optional<std::vector<Ref<AnalyticsProviderBase>>> providerList)
    : providers(providerList.value_or(std::vector<Ref<AnalyticsProviderBase>>()))
{
    // value_or copied the list, so providerList still tells whether one was given. Without one the
    // vector is empty and the loops below do nothing.
    if (!providerList) {
        Log().Error("Manager can't be initalized, list of providers can't be null.");
    }
}

Logger& AnalyticsManager::Log()
{
    return LoggerOf<AnalyticsManager>();
}

void AnalyticsManager::Configure(const std::optional<std::string>& playerID, IAnalyticsGameDataBroker& gameDataBroker)
{
    if (isConfigured) {
        Log().Error("The AnalyticsManager has already been initialized.");
        return;
    }
    for (const Ref<AnalyticsProviderBase>& provider : providers) {
        provider->Configure(playerID, gameDataBroker);
    }
    // Set only after the loop: if a provider throws, the manager stays unconfigured, and another
    // call configures the earlier providers again.
    isConfigured = true;
}

void AnalyticsManager::TrackInstall()
{
    if (!isConfigured) {
        Log().Error("Tracking install can't be done without calling Configure() first. Bailing out.");
        return;
    }
    // A repeat is only warned about; the providers are called again.
    if (isInstallTracked) {
        Log().Warn("Tracking install has already been performed. Are you sure you are not doing it multiple times?");
    }
    for (const Ref<AnalyticsProviderBase>& provider : providers) {
        provider->TrackInstall();
    }
    isInstallTracked = true;
}

void AnalyticsManager::StartTracking()
{
    for (const Ref<AnalyticsProviderBase>& provider : providers) {
        provider->StartTracking();
    }
}

void AnalyticsManager::SendEvent(const AnalyticsEvent& event)
{
    Log().Info("Sending event: " + event.ID.Name());
    for (const Ref<AnalyticsProviderBase>& provider : providers) {
        provider->SendEvent(event);
    }
}

void AnalyticsManager::Update()
{
    for (const Ref<AnalyticsProviderBase>& provider : providers) {
        provider->Update();
    }
}

void AnalyticsManager::StoreUnsentEvents()
{
    Log().Info("Instructing providers to store unsent events to the device memory.");
    for (const Ref<AnalyticsProviderBase>& provider : providers) {
        // The newer interface is tried first, so a provider with both stores its events once. One
        // with neither is skipped.
        if (auto* cache = dynamic_cast<ICacheSupportV2*>(provider.Get())) {
            cache->StoreUnsentEvents();
        } else if (auto* oldCache = dynamic_cast<ICacheSupport*>(provider.Get())) {
            oldCache->StoreUnsavedEvents();
        }
    }
}

} // namespace Halberd
