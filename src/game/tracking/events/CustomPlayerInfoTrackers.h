#pragma once

#include "base/tasks/Task.h"
#include "game/tracking/Tracker.h"

namespace Halberd {

class ApplicationModel;

/// Reports whether the online services started, which is when the advertising identifier can be attached.
class CustomPlayerInfoSupportTracker final : public AttributedTracker
{
    DECLARE_TYPE(CustomPlayerInfoSupportTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "player.info_supported";

    CustomPlayerInfoSupportTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    Task<> BindWhenMade();
    void SendPlayerInfoSupportedTrackingEvent(bool isSupported);
};

/// Reports the device's advertising identifier whenever it changes.
class CustomPlayerInfoTracker final : public AttributedTracker
{
    DECLARE_TYPE(CustomPlayerInfoTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "player.info";

    CustomPlayerInfoTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    /// An empty identifier is not reported.
    void SendPlayerInfoTrackingEvent(const std::string& advertisingId);

    Handle<ApplicationModel> _applicationModel;
};

} // namespace Halberd
