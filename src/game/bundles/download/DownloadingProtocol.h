#pragma once

#include "framework/collections/UniqueQueue.h"
#include "game/bundles/download/LoadingSession.h"
#include "game/net/router/Protocol.h"

namespace Vantor {

class Bundles;
class Lifecycle;

/// Carries the bundle requests, a few at a time, and makes room for them by recompressing what is cached.
class DownloadingProtocol final : public TypeBasedProtocol<AssetBundleSmartRequest>
{
    DECLARE_TYPE(DownloadingProtocol, TypeBasedProtocol<AssetBundleSmartRequest>);

public:
    static constexpr int MAX_PARALLEL_REQUESTS = 4;

    /// With this many free bytes in the cache nothing is compressed to make room.
    static constexpr uint64_t MIN_FREE_SPACE_AVAILABLE = 500'000'000;

    DownloadingProtocol(Lifecycle& lifecycle, Bundles& manager);

    /// The requests stay: the manager cancels them, so that each is called back.
    void Reset() override {}

    /// How many of the queued requests advance at each update.
    int maxParallelRequests = MAX_PARALLEL_REQUESTS;

private:
    void SendPreparedRequest(AssetBundleSmartRequest& request) override;
    void DoUpdate();
    bool HasWork() const;
    void AdvanceRequests();
    void SettleDelayedRequests();

    void PrepareRecompress();
    void UpdateRecompression();
    void StartRecompression();
    void DecompressIfNeeded(const AssetBundleSmartRequest& request);

    Handle<Bundles> _manager;
    SmartRequests _requests;

    /// Those that did not fit into the cache.
    SmartRequests _delayedRequests;

    UniqueQueue<std::string> _bundleToCompress;
    UniqueQueue<std::string> _bundleToDecompress;
    std::optional<Future<>> _currentRecompressOperation;
};

} // namespace Vantor
