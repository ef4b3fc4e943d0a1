#pragma once

#include "base/containers/OrderedMap.h"
#include "base/tasks/Task.h"
#include "game/tracking/Tracker.h"

namespace Vantor {
class AssetBundleSmartRequest;
class LoadingSession;
} // namespace Vantor

namespace Halberd {

/// Reports each asset bundle whose download starts, completes or is cancelled, outside the production environment.
class ContentDownloadTracker final : public AttributedTracker
{
    DECLARE_TYPE(ContentDownloadTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "player.contentDownload";

    ContentDownloadTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    /// A download from its start to its end.
    struct Download
    {
        std::string stateName;

        /// Game seconds.
        double startTime = 0;
    };

    Task<> TrySubscribe();
    void OnDownloadingStateUpdated(const LoadingSession& session);
    void TrackBundleLoadingStarted(const AssetBundleSmartRequest& bundle);
    void TrackBundleLoadingFinished(const AssetBundleSmartRequest& bundle) { TrackEnded(bundle, "completed "); }
    void TrackBundleLoadingCanceled(const AssetBundleSmartRequest& bundle) { TrackEnded(bundle, "canceled"); }
    void TrackEnded(const AssetBundleSmartRequest& bundle, const char* status);
    void SendContentDownload(const char* status, uint64_t size, int duration, const std::string& bundleName,
                             const std::string& stateName);

    OrderedMap<std::string, Download> _downloads;
    bool _isSubscribed = false;
};

} // namespace Halberd
