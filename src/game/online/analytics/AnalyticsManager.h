#pragma once

#include "base/types/Type.h"
#include "game/online/analytics/AnalyticsProviderBase.h"
#include "game/online/analytics/Logger.h"

namespace Halberd {

class AnalyticsReporter;

/// Hands a game's analytics events to each of its providers, in their order. Its user configures it once, tracks the
/// install, starts tracking, then sends events, updates it once a frame, and has it store what is unsent when the
/// application pauses and when it quits. A provider that throws ends the loop it is in, and the caller gets the error.
class AnalyticsManager : public Object, public IMandatoryEvents, public IGameStateChangeSupport
{
    DECLARE_TYPE(AnalyticsManager, Object);

public:
    static constexpr char LOGGER_TYPE[] = "Halberd::AnalyticsManager";

    /// Without a list it logs an error, and must not be used.
    explicit AnalyticsManager(std::optional<std::vector<Ref<AnalyticsProviderBase>>> providerList);

    /// Once only.
    virtual void Configure(const std::optional<std::string>& playerID, IAnalyticsGameDataBroker& gameDataBroker);

    /// After Configure; again only with a warning.
    virtual void TrackInstall();

    virtual void StartTracking();
    virtual void SendEvent(const AnalyticsEvent& event);

    void Update();

    /// Asks each provider that keeps unsent events to store them on the device.
    void StoreUnsentEvents();

    /// A new reporter of this manager's.
    template <class T>
    Ref<T> CreateReporter()
    {
        return New<T>(Handle<AnalyticsManager>(this));
    }

    bool isConfigured = false;
    bool isInstallTracked = false;

    static Logger& Log();

protected:
    const std::vector<Ref<AnalyticsProviderBase>> providers;
};

} // namespace Halberd
