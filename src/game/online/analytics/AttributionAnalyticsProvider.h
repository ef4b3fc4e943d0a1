#pragma once

#include "game/online/analytics/AnalyticsProviderBase.h"
#include "game/online/analytics/AttributionData.h"
#include "game/online/analytics/Logger.h"

#include <functional>

namespace Halberd {

class AttributionLinkGenerator;
class AttributionTrackerCallbacks;

/// The analytics provider of the outside attribution service, whose SDK is Global<AttributionSdk>(); without one, the
/// calls go nowhere. It sends only the events that EventNameMap names, once tracking has started. It makes the scene
/// objects that take the SDK's answers, which live across scene changes, the first time one is made.
class AttributionAnalyticsProvider final : public AnalyticsProviderBase
{
    DECLARE_TYPE(AttributionAnalyticsProvider, AnalyticsProviderBase);

public:
    static constexpr char LOGGER_TYPE[] = "Halberd::AttributionAnalyticsProvider";

    /// What all the providers of the process share, as Process().
    struct Shared
    {
        /// The service's name of each event that is sent, which the game fills before it sends any.
        OrderedMap<AnalyticsEventId, std::string> EventNameMap;

        std::function<void(bool success, const std::optional<AttributionConversionData>& data)>
            OnConversionDataReceived = [](bool, const std::optional<AttributionConversionData>&) {};
        std::function<void(bool success, const std::optional<AttributionDeepLinkData>& data)> OnDeepLinkDataReceived =
            [](bool, const std::optional<AttributionDeepLinkData>&) {};

        Handle<AttributionTrackerCallbacks> callbacks;
        Handle<AttributionLinkGenerator> generator;
    };

    static Shared& Process();
    static Logger& Log();

    /// `appSdkKey` is the SDK's developer key, `applicationId` the game's in the app store.
    AttributionAnalyticsProvider(std::string appSdkKey, std::string applicationId);

    void Configure(const std::optional<std::string>& playerId, IAnalyticsGameDataBroker& broker) override;
    void TrackInstall() override;
    void StartTracking() override;
    void SendEvent(const AnalyticsEvent& event) override;
    bool IsTrackingEnabled() override;

    void TriggerCallbackConversion(bool success, const std::optional<AttributionConversionData>& data);
    void TriggerCallbackDeepLink(bool success, const std::optional<AttributionDeepLinkData>& data);

    /// Each key with its value as text: a number in its digits, an absent value as empty text.
    static OrderedMap<std::string, std::string> ToSdkValues(const AnalyticsPayload& payload);

    bool isConfigured = false;
    bool appLaunchAndInstallTracked = false;
    bool trackingStarted = false;

private:
    std::string appSdkKey;
    std::string applicationId;
};

} // namespace Halberd
