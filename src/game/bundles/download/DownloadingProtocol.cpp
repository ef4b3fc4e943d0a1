/*
 * Queues bundle requests and advances a few of them at each update, while making room in the
 * cache. A request that fits, or is on the device already, goes straight to the active list; the
 * others are delayed while cached bundles are recompressed one at a time. A running recompression
 * holds up both the requests and the session's update. Once none is running or due, the delayed
 * requests are settled, the active ones take a step, and the session is given both lists.
 */
#include "game/bundles/download/DownloadingProtocol.h"

#include "base/containers/Lists.h"
#include "engine/bundles/BundleCache.h"
#include "framework/core/Lifecycle.h"
#include "game/bundles/Bundles.h"

namespace Vantor {
namespace {

constexpr BundleCompression DEFAULT_COMPRESSION = BundleCompression::Lz4;

bool HasNotEnoughFreeSpace()
{
    return Global<BundleCache>().FreeBytes() < DownloadingProtocol::MIN_FREE_SPACE_AVAILABLE;
}

} // namespace

DownloadingProtocol::DownloadingProtocol(Lifecycle& lifecycle, Bundles& manager) : _manager(&manager)
{
    lifecycle.onUpdate.Add({this, &DownloadingProtocol::DoUpdate});
    Global<BundleCache>().isCompressionEnabled = DEFAULT_COMPRESSION != BundleCompression::None;
}

void DownloadingProtocol::SendPreparedRequest(AssetBundleSmartRequest& request)
{
    if (LoadingSession& session = _manager->State(); session.IsNotReady()) {
        session.GetReady();
    }

    if (request.metadata->HasEnoughSpace() || request.metadata->IsOnDevice()) {
        _requests.emplace_back(&request);
    } else {
        _delayedRequests.emplace_back(&request);
        PrepareRecompress();
    }
}

void DownloadingProtocol::DoUpdate()
{
    if (HasWork()) {
        UpdateRecompression();
        StartRecompression();
        if (_currentRecompressOperation) {
            return;
        }
        SettleDelayedRequests();
        AdvanceRequests();
    }
    _manager->State().Update(_requests, _delayedRequests);
}

/// Between sessions, most frames find no request, no recompression and nothing queued for one.
bool DownloadingProtocol::HasWork() const
{
    return !_requests.empty() || !_delayedRequests.empty() || _currentRecompressOperation ||
           !_bundleToCompress.IsEmpty() || !_bundleToDecompress.IsEmpty();
}

void DownloadingProtocol::AdvanceRequests()
{
    // The calls limit the steps per update, while the index stays put after a removal because the
    // next request has moved into that place. With a limit of 4 and the first request finishing,
    // the first four still get one step each.
    int index = 0;
    for (int calls = 0; calls < maxParallelRequests && index < Count(_requests); ++calls) {
        // This reference keeps the request alive once it has left the list.
        const Ref<AssetBundleSmartRequest> request = _requests[index];
        request->Proceed();
        if (request->IsFinished()) {
            RemoveAt(_requests, index);
            DecompressIfNeeded(*request);
            InvokeOnHandled(*request);
        } else {
            ++index;
        }
    }
}

/// No more room can be made, so what does not fit now never will.
void DownloadingProtocol::SettleDelayedRequests()
{
    // The list is emptied before the walk, so a request that gets delayed during a callback lands
    // in the fresh list and waits for a later update.
    for (const Ref<AssetBundleSmartRequest>& request : std::exchange(_delayedRequests, {})) {
        // An aborted one needs no room: it moves on so that Proceed can finish it.
        if (request->IsAborted() || request->metadata->HasEnoughSpace()) {
            _requests.push_back(request);
        } else {
            request->FinishWithLowDiscSpace();
            InvokeOnHandled(*request);
        }
    }
}

void DownloadingProtocol::PrepareRecompress()
{
    if (HasNotEnoughFreeSpace()) {
        for (const std::string& name : _manager->TryGetCachedAbleToBeCompressed(DEFAULT_COMPRESSION)) {
            _bundleToCompress.Enqueue(name);
        }
    }
}

void DownloadingProtocol::UpdateRecompression()
{
    if (!_currentRecompressOperation || !_currentRecompressOperation->IsDone()) {
        return;
    }
    _currentRecompressOperation.reset();

    // One that still does not fit queues nothing new, or the same bundles would be recompressed for ever.
    if (!_delayedRequests.empty()) {
        // Each ended recompression tests one request. One that does not fit goes to the back, so
        // another gets its turn next time.
        const Ref<AssetBundleSmartRequest> oldest = RemoveAt(_delayedRequests, 0);
        (oldest->metadata->HasEnoughSpace() ? _requests : _delayedRequests).push_back(oldest);
    }
}

void DownloadingProtocol::StartRecompression()
{
    if (_currentRecompressOperation) {
        return;
    }
    BundleCache& cache = Global<BundleCache>();
    // Free space is measured again before each compression, so the rest of the queue is left alone
    // once 500,000,000 bytes are free.
    if (!_bundleToCompress.IsEmpty() && HasNotEnoughFreeSpace()) {
        _currentRecompressOperation = cache.Recompress(_bundleToCompress.Dequeue(), DEFAULT_COMPRESSION);
    } else if (!_bundleToDecompress.IsEmpty()) {
        _currentRecompressOperation = cache.Recompress(_bundleToDecompress.Dequeue(), BundleCompression::None);
    }
}

/// The cache stores every download compressed, also those that the pack wants quick to load.
void DownloadingProtocol::DecompressIfNeeded(const AssetBundleSmartRequest& request)
{
    if (request.IsSucceed() && request.metadata->compression == BundleCompression::None) {
        _bundleToDecompress.Enqueue(request.Name());
        StartRecompression();
    }
}

} // namespace Vantor
