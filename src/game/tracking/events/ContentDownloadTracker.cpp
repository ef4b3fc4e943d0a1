/*
 * Follows asset bundle downloads and sends an event as they start and end. The constructor starts
 * a routine that waits for the bundles and then subscribes to their state updates; each update
 * brings a session whose started, finished and cancelled bundles are handled in that order.
 * _downloads joins the two ends by bundle name: a start stores the application state and the game
 * time, and the end takes them out to work out the duration.
 */
#include "game/tracking/events/ContentDownloadTracker.h"

#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/tasks/Routine.h"
#include "base/tasks/Waits.h"
#include "engine/loop/FrameTime.h"
#include "framework/states/StateController.h"
#include "game/bundles/Bundles.h"
#include "game/bundles/download/AssetBundleSmartRequest.h"
#include "game/bundles/download/LoadingSession.h"
#include "game/data/application/ApplicationModel.h"

namespace Halberd {

ContentDownloadTracker::ContentDownloadTracker()
{
    StartRoutine(*this, TrySubscribe());
}

Task<> ContentDownloadTracker::TrySubscribe()
{
    Vantor::Bundles& bundles = Vantor::Bundles::Instance();
    co_await WaitUntil([&] { return bundles.IsReady(); }, "the bundles");
    // Without this subscription the tracker stays idle. The flag tells Dispose whether there is a
    // listener to remove, as disposal can come before the wait is over.
    if (!ApplicationModel::IsEnvironmentProduction() && bundles.Enabled()) {
        bundles.State().AddUpdated({this, &Self::OnDownloadingStateUpdated});
        _isSubscribed = true;
    }
}

void ContentDownloadTracker::Dispose()
{
    if (_isSubscribed) {
        Vantor::Bundles::Instance().State().RemoveUpdated({this, &Self::OnDownloadingStateUpdated});
        _isSubscribed = false;
    }
}

void ContentDownloadTracker::OnDownloadingStateUpdated(const LoadingSession& session)
{
    // Entries still here when a new session starts have had no end. They are logged and dropped
    // without an event, so that their start times are not used for later downloads.
    if (session.IsJustStarted() && !_downloads.IsEmpty()) {
        std::string stuck = "There are stuck downloadings:";
        for (const auto& [name, download] : _downloads) {
            stuck += "\n" + name;
        }
        Console::Error(stuck);
        _downloads.Clear();
    }
    // Starts go first, so that a bundle that starts and finishes within one update has its entry
    // by the time TrackEnded looks for it.
    for (const Ref<AssetBundleSmartRequest>& bundle : session.JustStartedBundles()) {
        TrackBundleLoadingStarted(*bundle);
    }
    for (const Ref<AssetBundleSmartRequest>& bundle : session.JustSuccessfullyFinishedBundles()) {
        TrackBundleLoadingFinished(*bundle);
    }
    for (const Ref<AssetBundleSmartRequest>& bundle : session.CanceledBundles()) {
        TrackBundleLoadingCanceled(*bundle);
    }
}

void ContentDownloadTracker::TrackBundleLoadingStarted(const AssetBundleSmartRequest& bundle)
{
    const Handle<StateController> state = CurrentState();
    const Download download{state ? state->TypeName() : std::string(), Global<FrameTime>().gameTime};
    _downloads.Set(bundle.Name(), download);
    SendContentDownload("started", bundle.TotalBytes(), 0, bundle.Name(), download.stateName);
}

void ContentDownloadTracker::TrackEnded(const AssetBundleSmartRequest& bundle, const char* status)
{
    const Download* download = _downloads.Find(bundle.Name());
    // An end whose start was not recorded has no duration or state to report, so it sends nothing.
    if (!download) {
        return;
    }
    // Copied because the pointer refers to the entry that the next line removes. The duration
    // drops its fraction: a start at 10.0 and an end at 13.9 give 3.
    const Download ended = *download;
    _downloads.Remove(bundle.Name());
    const auto duration = static_cast<int>(Global<FrameTime>().gameTime - ended.startTime);
    SendContentDownload(status, bundle.DownloadedBytes(), duration, bundle.Name(), ended.stateName);
}

void ContentDownloadTracker::SendContentDownload(const char* status, uint64_t size, int duration,
                                                 const std::string& bundleName, const std::string& stateName)
{
    SetAttributes(Json::Members{
        {"status", status},
        {"downloadType", "SecondaryDownload"},
        {"size", size},
        {"duration", duration},
        {"bundle_name", bundleName},
        {"application_state", stateName},
    });
    Send();
}

} // namespace Halberd
