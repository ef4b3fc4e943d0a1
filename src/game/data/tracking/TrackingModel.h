#pragma once

#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "framework/data/StateModel.h"
#include "game/data/tracking/AppTrackingTransparencyStatus.h"

namespace Halberd {

class LoadingTime;

/// The player's consent to being tracked, and what the trackers hear of through no other model.
class TrackingModel final : public StateModel
{
    DECLARE_TYPE(TrackingModel, StateModel);

public:
    static constexpr char DEBUG_SEVERITY[] = "Debug";
    static constexpr char WARNING_SEVERITY[] = "Warning";
    static constexpr char ERROR_SEVERITY[] = "Error";

    // The choices made in the consent popup. Until they are made, all is refused.
    bool IsAnalyticsEnabled() const;
    bool IsMarketingEnabled() const;
    bool IsAllOptIn() const { return IsAnalyticsEnabled() && IsMarketingEnabled(); }
    bool IsAnyOptOut() const { return !IsAllOptIn(); }

    /// The player's profile at the online services, once their start has ended: "N/A" away from a device, and "???"
    /// when they failed to start.
    static Task<std::string> KelvaProfileID();

    void OnIosAttPopupStarted() { iosAttPopupStarted.Execute(); }
    void OnIosAttStatusConfirmed(AppTrackingTransparencyStatus status) { iosAttStatusConfirmed.Execute(status); }

    /// Has a log line sent as an analytics event.
    void RequestLogsTransmissionToKelva(const std::string& severity, const std::string& action, const std::string& info)
    {
        sendingLogsToKelvaRequested.Execute(severity, action, info);
    }

    void Reset() override {}

    /// The player has answered the tracking prompt of iOS.
    bool isAttStatusConfirmed = false;
    uint32_t lastPvpMatchId = 0;

    Signal<> iosAttPopupStarted;
    Signal<AppTrackingTransparencyStatus> iosAttStatusConfirmed;
    Signal<const LoadingTime&> kpiMeasured;

    /// With the severity, the action and the details.
    Signal<const std::string&, const std::string&, const std::string&> sendingLogsToKelvaRequested;
};

} // namespace Halberd
