#pragma once

#include "base/signals/Signal.h"
#include "game/bundles/download/AssetBundleSmartRequest.h"
#include "game/bundles/download/DownloadingProgressCalculator.h"

namespace Vantor {

using SmartRequests = std::vector<Ref<AssetBundleSmartRequest>>;

/// Follows the bundle requests, for loading screens, from the first after a pause until all have finished. It measures
/// completion, not success.
class LoadingSession final : public Object
{
    DECLARE_TYPE(LoadingSession, Object);

public:
    using Listener = Delegate<void(const LoadingSession&)>;

    bool IsNotReady() const { return _sessionUpdateCallNumber == NOT_READY_UPDATE_NUMBER; }
    bool IsJustStarted() const { return _sessionUpdateCallNumber == JUST_STARTED_UPDATE_NUMBER; }
    bool IsProceeding() const { return _sessionUpdateCallNumber > GET_READY_UPDATE_NUMBER; }
    bool HasSuccessfullyFinished() const { return _sessionUpdateCallNumber == GET_READY_UPDATE_NUMBER; }

    const DownloadingProgressCalculator& Progress() const { return _progressCalculator; }

    /// Over the bundles that are not cached.
    const DownloadingProgressCalculator& RealDownloadingProgress() const { return _realDownloadingProgress; }

    // In the last update.
    const SmartRequests& JustStartedBundles() const { return _justStartedRequests; }
    const SmartRequests& JustSuccessfullyFinishedBundles() const { return _justFinishedRequests; }

    /// In this session.
    const SmartRequests& CanceledBundles() const { return _canceledRequests; }

    /// Called after each update, and once however often it is added.
    void AddUpdated(Listener listener);
    void RemoveUpdated(const Listener& listener) { _updated.Unbind(listener); }

    void GetReady() { _sessionUpdateCallNumber = GET_READY_UPDATE_NUMBER; }
    void Update(const SmartRequests& activeRequests, const SmartRequests& queuedRequests);

    /// Also drops the listeners.
    void Reset();

private:
    static constexpr int NOT_READY_UPDATE_NUMBER = -1;
    static constexpr int GET_READY_UPDATE_NUMBER = 0;
    static constexpr int JUST_STARTED_UPDATE_NUMBER = 1;

    void TrackNewRequests(const SmartRequests& activeRequests);
    void SortOutEndedRequests();
    void Summarize(const SmartRequests& queuedRequests);
    void ForgetRequests();

    SmartRequests _requests;
    SmartRequests _justStartedRequests;
    SmartRequests _finishedRequests;
    SmartRequests _justFinishedRequests;
    SmartRequests _canceledRequests;
    DownloadingProgressCalculator _progressCalculator;
    DownloadingProgressCalculator _realDownloadingProgress;
    int _sessionUpdateCallNumber = NOT_READY_UPDATE_NUMBER;
    /// The last update had nothing to follow and left the session ready, so the next such one changes nothing.
    bool _isIdle = false;
    Signal<const LoadingSession&> _updated;
};

} // namespace Vantor
