#pragma once

#include "base/types/Type.h"
#include "game/online/analytics/AnalyticsEvent.h"
#include "game/online/analytics/AnalyticsInterfaces.h"

namespace Halberd {

/// One destination of the analytics events, which decides for itself what it sends and when.
class AnalyticsProviderBase : public Object, public IAnalyticsProvider, public IMandatoryEvents
{
    DECLARE_TYPE(AnalyticsProviderBase, Object);

public:
    /// A blank `playerID` names nobody.
    virtual void Configure(const std::optional<std::string>& playerID, IAnalyticsGameDataBroker& gameDataBroker) = 0;
    virtual void TrackInstall() = 0;
    virtual void StartTracking() = 0;
    virtual void SendEvent(const AnalyticsEvent& event) = 0;
    virtual bool IsTrackingEnabled() = 0;

    /// Once a frame.
    virtual void Update() {}
};

} // namespace Halberd
