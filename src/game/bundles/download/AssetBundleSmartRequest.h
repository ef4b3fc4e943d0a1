#pragma once

#include "base/signals/Signal.h"
#include "base/tasks/Future.h"
#include "game/bundles/pack/BundleMetadata.h"
#include "game/net/router/Request.h"

namespace Engine {
class AssetBundle;
class BundleDownload;
} // namespace Engine

namespace Vantor {

/// Gets one bundle into memory: it takes the one that the engine holds, loads the one that ships with the application,
/// or downloads it through the cache. Failed tries are repeated after growing random delays. Nothing happens between
/// calls of Proceed, so the protocol decides how many requests run at once.
class AssetBundleSmartRequest final : public Request
{
    DECLARE_TYPE(AssetBundleSmartRequest, Request);

public:
    static constexpr int MAX_FAILED_TRIES_IN_ROW = 20;

    /// A simulated request, for a disabled manager, succeeds at once and without a bundle.
    AssetBundleSmartRequest(Ref<BundleMetadata> bundleMetadata, bool isSimulated);
    ~AssetBundleSmartRequest() override;

    /// One step, at most once a frame. Throws when the request has finished.
    void Proceed();

    /// Without a running download the request is aborted at once.
    void Cancel();

    /// Ends a request for which there is no room.
    void FinishWithLowDiscSpace();

    const std::string& Name() const { return metadata->name; }

    /// Null until it has been loaded.
    const Ref<AssetBundle>& Bundle() const { return _bundle; }

    // Of the current try.
    float Progress() const { return _progress; }
    uint64_t DownloadedBytes() const { return _downloadedBytes; }
    uint64_t TotalBytes() const { return metadata->size; }
    uint64_t RemainingBytes() const { return TotalBytes() - _downloadedBytes; }

    bool IsRealDownloading() const { return !metadata->IsCached(); }

    /// A download has been sent.
    bool IsStarted() const { return _isStarted; }
    bool IsFinished() const { return _isFinished; }
    bool IsSucceed() const { return _progress == 1; }
    bool IsCanceled() const { return _isCanceled; }
    bool IsAborted() const { return _isAborted; }

    const Ref<BundleMetadata> metadata;

    Signal<AssetBundleSmartRequest&> finished;

    /// Raised by each step that does not finish the request.
    Signal<AssetBundleSmartRequest&> continued;

private:
    using Step = void (AssetBundleSmartRequest::*)();

    bool IsAlreadyLoaded();
    void ClearPrevCachedVersions() const;
    void Finish();
    void GoTo(Step step, float realSecondsLater = 0);

    // The steps.
    void Begin();
    void TryOnce();
    void WatchFileLoad();
    void WatchDownload();
    void ConfirmAbort();
    void TakeResult();

    void RecordDownloadFailure();
    void EndFailedTry();
    float GetRetryDelay() const;
    bool IsLowDiscSpace() const;
    void UpdateProgress(float progress);
    void UpdateErrorsLog();
    void SetErrorUserdata(NetworkErrorEventArgs& args) const;

    bool _isSimulated;
    Step _step = &AssetBundleSmartRequest::Begin;
    double _stepRealTime = 0;

    std::optional<Future<Ref<AssetBundle>>> _fileLoad;
    Ref<BundleDownload> _download;
    Ref<AssetBundle> _bundle;
    int _failedTriesInRow = 0;
    std::vector<std::string> _errors;

    float _progress = 0;
    uint64_t _downloadedBytes = 0;
    bool _isStarted = false;
    bool _isFinished = false;
    bool _isCanceled = false;
    bool _isAborted = false;
};

} // namespace Vantor
