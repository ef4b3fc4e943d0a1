/*
 * Drives one bundle request as a small state machine, advanced by calls of Proceed. Each call
 * first looks for an end, in the order aborted, loaded, out of tries, and otherwise runs the
 * current step once its time has come. Steps choose their successor through GoTo. A try leads from
 * a shipped file or a download either to success, which Proceed itself finds, or to EndFailedTry,
 * which schedules the next one. Progress, error data and the count of failures are shared between
 * the steps.
 */
#include "game/bundles/download/AssetBundleSmartRequest.h"

#include "base/math/Random.h"
#include "base/text/Strings.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundleDownload.h"
#include "engine/device/Application.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "game/bundles/BundleSettings.h"
#include "game/bundles/pack/IncludedBundles.h"
#include "game/net/router/DownloadErrors.h"

#include <cmath>
#include <fmt/format.h>

namespace Vantor {
namespace {

using Outcome = BundleDownload::Outcome;

constexpr uint64_t MEGABYTE_TO_BYTES = 1048576;
constexpr uint64_t MIN_SAFE_BYTES_FREE_IN_CACHE = 200 * MEGABYTE_TO_BYTES;

// In real seconds.
constexpr float MIN_RETRY_DELAY = 0.1f;
constexpr float MAX_RETRY_DELAY = 5;
constexpr float MIN_RETRY_DELAY_INCREASE_STEP = 0.5f;
constexpr float MAX_RETRY_DELAY_INCREASE_STEP = 2;
constexpr float ABORT_DELAY = 0.25f;

std::filesystem::path ShippedFile(const BundleMetadata& metadata)
{
    return Global<Application>().streamingAssetsFolder / IncludedBundles::LocalPath(metadata.platform, metadata.name);
}

} // namespace

AssetBundleSmartRequest::AssetBundleSmartRequest(Ref<BundleMetadata> bundleMetadata, bool isSimulated)
    : metadata(std::move(bundleMetadata)), _isSimulated(isSimulated)
{
}

AssetBundleSmartRequest::~AssetBundleSmartRequest() = default;

void AssetBundleSmartRequest::Proceed()
{
    if (_isFinished) {
        throw InvalidOperationError("request finished");
    }

    // An abort is checked before the lookup, so an aborted request ends without taking a bundle
    // that happens to be loaded.
    if (_isAborted) {
        Finish();
    } else if (IsAlreadyLoaded()) {
        Finish();
        ClearPrevCachedVersions();
    } else if (_failedTriesInRow >= MAX_FAILED_TRIES_IN_ROW) {
        // The limit is checked before the step's time, so the last failure ends the request at the
        // next call, without waiting out its retry delay.
        Finish();
        LiveLogger::Log(Strings::Join(_errors, "\n"));
    } else {
        if (Time::RealTime() >= _stepRealTime) {
            (this->*_step)();
        }
        continued.Execute(*this);
    }
}

// With a download running only the wish is noted here: WatchDownload aborts it, and ConfirmAbort
// marks the request as aborted a little later. Otherwise, as during a retry delay, there is no
// download to stop and the next Proceed finishes the request.
void AssetBundleSmartRequest::Cancel()
{
    _isCanceled = true;
    _isAborted = _isAborted || !_download;
}

void AssetBundleSmartRequest::FinishWithLowDiscSpace()
{
    protocolErrorData = New<LowDiscSpaceErrorEventArgs>();
    Finish();
}

bool AssetBundleSmartRequest::IsAlreadyLoaded()
{
    if (_isSimulated) {
        return true;
    }
    ClearPrevCachedVersions();
    _bundle = AssetBundle::FindLoaded(Name());
    if (_bundle) {
        UpdateProgress(1);
        connectionErrorData = nullptr;
        protocolErrorData = nullptr;
    }
    return _bundle != nullptr;
}

void AssetBundleSmartRequest::ClearPrevCachedVersions() const
{
    if (!_isSimulated) {
        Global<BundleCache>().ClearOtherCachedVersions(Name(), metadata->hash);
    }
}

void AssetBundleSmartRequest::Finish()
{
    // Set before the signal, so a listener already sees a finished request.
    _isFinished = true;
    _download = nullptr;
    finished.Execute(*this);
}

void AssetBundleSmartRequest::GoTo(Step step, float realSecondsLater)
{
    _step = step;
    _stepRealTime = Time::RealTime() + realSecondsLater;
}

void AssetBundleSmartRequest::Begin()
{
    float delay = 0;
    if (Global<BundleSettings>().simulateDownloadRandomDelay) {
        delay = Global<Random>().Range(BundleSettings::MIN_SIMULATED_RANDOM_DELAY,
                                       BundleSettings::MAX_SIMULATED_RANDOM_DELAY);
    }
    GoTo(&AssetBundleSmartRequest::TryOnce, delay);
}

void AssetBundleSmartRequest::TryOnce()
{
    // Returning without GoTo keeps this step for the next Proceed, so waiting for the cache does
    // not count as a failed try.
    if (!Global<BundleCache>().IsReady()) {
        return;
    }
    UpdateProgress(0);
    connectionErrorData = nullptr;
    protocolErrorData = nullptr;

    if (metadata->isIncluded) {
        _fileLoad = StartTask(*this, LoadBundleFromFile(ShippedFile(*metadata), Name(), metadata->crc));
        GoTo(&AssetBundleSmartRequest::WatchFileLoad);
    } else {
        _isStarted = true;
        _download = New<BundleDownload>(metadata->url, Name(), metadata->hash, metadata->crc);
        GoTo(&AssetBundleSmartRequest::WatchDownload);
    }
}

// A try that succeeds leaves its bundle with the engine, where Proceed finds it. So the steps deal with failures only.

void AssetBundleSmartRequest::WatchFileLoad()
{
    if (!_fileLoad->IsDone()) {
        return;
    }
    try {
        _fileLoad->Result();
    } catch (const Error& error) {
        // The number is that of the failures in a row before this try, so the first one is logged
        // as #0.
        _errors.push_back(fmt::format("Try #{}: {} ({})", _failedTriesInRow, Name(), error.what()));
        protocolErrorData = New<ProtocolErrorEventArgs>();
        protocolErrorData->SetUserdata(DownloadingProtocolErrorKeys::STRING_NAME, Name());
        protocolErrorData->SetUserdata(DownloadingProtocolErrorKeys::STRING_ERROR, std::string(error.what()));
        EndFailedTry();
    }
}

void AssetBundleSmartRequest::WatchDownload()
{
    // TakeResult runs at a later Proceed, which looks for the loaded bundle first. A download
    // whose bundle the engine holds therefore never reaches the handling of failures.
    if (_download->IsDone()) {
        GoTo(&AssetBundleSmartRequest::TakeResult);
    } else if (_isCanceled) {
        _download->Abort();
        GoTo(&AssetBundleSmartRequest::ConfirmAbort, ABORT_DELAY);
    } else if (IsLowDiscSpace()) {
        protocolErrorData = New<LowDiscSpaceErrorEventArgs>();
        GoTo(&AssetBundleSmartRequest::TakeResult);
    } else {
        // What has arrived may still be refused, and only a loaded bundle counts as whole.
        UpdateProgress(std::min(_download->Progress(), std::nextafter(1.0f, 0.0f)));
    }
}

void AssetBundleSmartRequest::ConfirmAbort()
{
    _download = nullptr;
    _isAborted = true;
}

void AssetBundleSmartRequest::TakeResult()
{
    // A cancel that comes after the download has ended is too late.
    _isCanceled = false;

    // A slow or broken line may take any number of tries, as long as each brings something.
    if (_download->GetOutcome() == Outcome::NETWORK_ERROR && _download->ReceivedBytes() > 0) {
        // EndFailedTry then raises it to 1, so the next delay is drawn from the shortest range
        // again.
        _failedTriesInRow = 0;
    }
    // The log and the error data are read from _download, so both must be written before
    // EndFailedTry drops it.
    UpdateErrorsLog();
    RecordDownloadFailure();
    EndFailedTry();
}

void AssetBundleSmartRequest::RecordDownloadFailure()
{
    if (_download->GetOutcome() == Outcome::NETWORK_ERROR) {
        connectionErrorData = CreateConnectionError(_download->ErrorText());
        SetErrorUserdata(*connectionErrorData);
    } else if (_download->IsDone()) {
        // If the download has not ended, it was given up for low disc space, and the error that
        // WatchDownload set must stay.
        protocolErrorData = CreateProtocolError(_download->Status());
        SetErrorUserdata(*protocolErrorData);
    }
}

void AssetBundleSmartRequest::EndFailedTry()
{
    // Nothing of a failed try is kept, so the bar must not show its bytes through the wait before the next one.
    UpdateProgress(0);
    _download = nullptr;
    ++_failedTriesInRow;
    GoTo(&AssetBundleSmartRequest::TryOnce, GetRetryDelay());
}

// The range widens with each failure in a row: 0.1 to 5 seconds after the first, 1.1 to 9 after
// the third, which adds two steps of 0.5 and 2. The count must be at least 1 here, so EndFailedTry
// raises it before asking.
float AssetBundleSmartRequest::GetRetryDelay() const
{
    const auto steps = static_cast<float>(_failedTriesInRow - 1);
    return Global<Random>().Range(MIN_RETRY_DELAY + MIN_RETRY_DELAY_INCREASE_STEP * steps,
                                  MAX_RETRY_DELAY + MAX_RETRY_DELAY_INCREASE_STEP * steps);
}

// Either test alone is enough: 300 MB free is low while 350 MB are still to come, and 150 MB free
// is low even for the last few bytes.
bool AssetBundleSmartRequest::IsLowDiscSpace() const
{
    const uint64_t freeBytes = Global<BundleCache>().FreeDiscMegabytes() * MEGABYTE_TO_BYTES;
    return freeBytes < MIN_SAFE_BYTES_FREE_IN_CACHE || freeBytes < RemainingBytes();
}

// IsSucceed tests for exactly 1, so only IsAlreadyLoaded may pass that value. The bytes are worked
// out in double, since a float cannot hold every whole number above 16,777,216. At 0.25 of
// 40,000,000 bytes the result is 10,000,000.
void AssetBundleSmartRequest::UpdateProgress(float progress)
{
    _progress = progress;
    _downloadedBytes = static_cast<uint64_t>(static_cast<double>(progress) * static_cast<double>(TotalBytes()));
}

void AssetBundleSmartRequest::UpdateErrorsLog()
{
    const Outcome outcome = _download->GetOutcome();
    const HttpMessage& message = _download->Message();
    _errors.push_back(fmt::format("Try #{}: {} at url {}:{} ({}{}{}:{})", _failedTriesInRow, Name(),
                                  EnumName(message.method), message.url, outcome == Outcome::HTTP_ERROR ? "HTTP:" : "",
                                  outcome == Outcome::NETWORK_ERROR ? "NETWORK:" : "", _download->Status(),
                                  _download->ErrorText()));
}

void AssetBundleSmartRequest::SetErrorUserdata(NetworkErrorEventArgs& args) const
{
    args.SetUserdata(DownloadingProtocolErrorKeys::STRING_NAME, Name());
    args.SetUserdata(DownloadingProtocolErrorKeys::STRING_ERROR, _download->ErrorText());
    args.SetUserdata(ProtocolErrorKeys::INT_RESPONSE_CODE, _download->Status());
    args.SetUserdata(ProtocolErrorKeys::STRING_ADDRESS, _download->Message().url);
    args.SetUserdata(ProtocolErrorKeys::STRING_HTTP_METHOD, EnumName(_download->Message().method));
}

} // namespace Vantor
