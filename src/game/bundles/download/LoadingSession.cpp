/*
 * Follows the requests of a loading session from update to update and sums them up for listeners.
 * Update takes in new requests, sets the ended ones aside, feeds the totals to two progress
 * calculators, one for all requests and one for those not cached, and then raises its signal. The
 * order matters: the totals are built from the lists that the first two steps have just brought up
 * to date. Once all files have ended, the lists are emptied for the next session.
 */
#include "game/bundles/download/LoadingSession.h"

#include "base/containers/Lists.h"

namespace Vantor {
namespace {

using SmartRequest = Ref<AssetBundleSmartRequest>;

SmartRequests ReallyDownloading(const SmartRequests& requests)
{
    return Filter(requests, [](const SmartRequest& request) { return request->IsRealDownloading(); });
}

void AddTargetFiles(DownloadingProgressCalculator& calculator, const SmartRequests& requests)
{
    calculator.SetTargetFilesCount(calculator.TargetFilesCount() + Count(requests));
}

// The caller includes finished requests, or the bar would lose their bytes. For a loaded bundle of
// 300 bytes and one of 100 at half, the target is 400, the downloaded bytes are 350, and 1 of 2
// files is finished.
void SetTotals(DownloadingProgressCalculator& calculator, const SmartRequests& requests)
{
    uint64_t totalBytes = 0;
    uint64_t downloadedBytes = 0;
    int finishedCount = 0;
    for (const SmartRequest& request : requests) {
        totalBytes += request->TotalBytes();
        downloadedBytes += request->DownloadedBytes();
        finishedCount += request->IsFinished() ? 1 : 0;
    }
    // The byte target goes in first, since the downloaded bytes set next are measured against it.
    calculator.SetTargetBytes(totalBytes);
    if (downloadedBytes < calculator.DownloadedBytes()) {
        // A request's bytes fall only when a try has failed, and nothing of that try is kept.
        calculator.GiveBackBytes(downloadedBytes);
    } else {
        calculator.SetDownloadedBytes(downloadedBytes);
    }
    calculator.SetTargetFilesCount(Count(requests));
    calculator.SetDownloadedFilesCount(finishedCount);
}

} // namespace

void LoadingSession::AddUpdated(Listener listener)
{
    _updated.SetBound(listener, true);
}

void LoadingSession::Update(const SmartRequests& activeRequests, const SmartRequests& queuedRequests)
{
    // Between sessions every frame's update finds nothing and leaves the same state, which nobody may be waiting for.
    const bool hasNothingToFollow = activeRequests.empty() && queuedRequests.empty() && _requests.empty();
    if (_isIdle && hasNothingToFollow && _updated.ListenerCount() == 0) {
        return;
    }
    TrackNewRequests(activeRequests);
    SortOutEndedRequests();
    Summarize(queuedRequests);
    // What has just started or finished is listed for one update only, so another update must run
    // and empty those lists before the state counts as idle.
    _isIdle = hasNothingToFollow && HasSuccessfullyFinished() && _finishedRequests.empty() &&
              _canceledRequests.empty() && _justStartedRequests.empty() && _justFinishedRequests.empty();
    _updated.Execute(*this);
}

void LoadingSession::Reset()
{
    ForgetRequests();
    _justStartedRequests.clear();
    _justFinishedRequests.clear();
    _sessionUpdateCallNumber = NOT_READY_UPDATE_NUMBER;
    // Makes the next Update run in full, even with nothing to follow.
    _isIdle = false;
    _updated.Dispose();
}

void LoadingSession::TrackNewRequests(const SmartRequests& activeRequests)
{
    _justStartedRequests = Filter(activeRequests, [this](const SmartRequest& request) {
        return !Contains(_requests, request) && !Contains(_finishedRequests, request) && !request->IsCanceled();
    });
    AddRange(_requests, _justStartedRequests);
    AddTargetFiles(_progressCalculator, _justStartedRequests);
    AddTargetFiles(_realDownloadingProgress, ReallyDownloading(_justStartedRequests));
}

void LoadingSession::SortOutEndedRequests()
{
    const auto isFinished = [](const SmartRequest& request) { return request->IsFinished(); };
    _justFinishedRequests = Filter(_requests, isFinished);
    AddRange(_finishedRequests, _justFinishedRequests);
    std::erase_if(_requests, isFinished);

    for (const SmartRequest& request : _requests) {
        if (request->IsCanceled()) {
            AddUnique(_canceledRequests, request);
        }
    }
}

void LoadingSession::Summarize(const SmartRequests& queuedRequests)
{
    if (!IsProceeding()) {
        _progressCalculator.Reset();
        _realDownloadingProgress.Reset();
        GetReady();
    }

    // Queued requests count too, so the session does not end while one still waits for room.
    SmartRequests all = _finishedRequests;
    AddRange(all, _requests);
    AddRange(all, queuedRequests);
    SetTotals(_progressCalculator, all);
    SetTotals(_realDownloadingProgress, ReallyDownloading(all));

    if (_progressCalculator.IsFinished()) {
        ForgetRequests();
        GetReady();
    } else {
        ++_sessionUpdateCallNumber;
    }
}

void LoadingSession::ForgetRequests()
{
    _requests.clear();
    _finishedRequests.clear();
    _canceledRequests.clear();
}

} // namespace Vantor
