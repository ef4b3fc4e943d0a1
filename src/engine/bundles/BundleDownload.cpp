#include "engine/bundles/BundleDownload.h"

#include "base/containers/Lists.h"
#include "base/files/Files.h"
#include "base/tasks/Background.h"
#include "base/text/Crc32.h"
#include "engine/bundles/BundleCache.h"

#include <fmt/format.h>
#include <utility>

namespace Engine {
namespace {

BundleFile OpenNamed(std::string bytes, std::string_view name)
{
    BundleFile file(std::move(bytes));
    if (file.Name() != name) {
        throw FormatError(fmt::format("The file holds the bundle '{}'", file.Name()));
    }
    return file;
}

/// A file that is, byte for byte, the one whose CRC was checked when it was downloaded or packed has its files checked
/// as they are read. Any other, such as one that the cache has recompressed, has every file checked now.
BundleFile OpenChecked(std::string bytes, std::string_view name, uint32_t crc)
{
    const bool isAsChecked = Crc32::OfBytes(bytes) == crc;
    BundleFile file = OpenNamed(std::move(bytes), name);
    if (!isAsChecked) {
        file.CheckFiles();
    }
    return file;
}

} // namespace

Task<Ref<AssetBundle>> LoadBundleFromFile(std::filesystem::path file, std::string name, uint32_t crc)
{
    co_return AssetBundle::Load(
        co_await RunInBackground([file, name, crc] { return OpenChecked(Files::Read(file), name, crc); }), file);
}

BundleDownload::BundleDownload(std::string url, std::string name, Hash128 hash, uint32_t crc)
    : _name(std::move(name)), _hash(hash), _crc(crc), _request(New<WebRequest>(HttpMethod::GET, std::move(url)))
{
    _request->message.timeouts.total = 0;
    StartRoutine(*this, Run());
}

BundleDownload::~BundleDownload()
{
    _request->Abort();
}

void BundleDownload::Abort()
{
    if (!IsDone()) {
        StopRoutinesOf(*this);
        _request->Abort();
        Fail(Outcome::NETWORK_ERROR, std::string(WebRequestErrors::REQUEST_ABORTED));
    }
}

int BundleDownload::Status() const
{
    return _request->IsDone() ? _request->Response().status : 0;
}

Task<> BundleDownload::Run()
{
    if (Contains(Global<BundleCache>().CachedVersions(_name), _hash)) {
        co_await LoadFromCache();
    }
    if (!_bundle) {
        co_await Fetch();
    }
    if (_bundle) {
        _outcome = Outcome::LOADED;
    }
}

Task<> BundleDownload::LoadFromCache()
{
    try {
        _bundle = co_await LoadBundleFromFile(Global<BundleCache>().VersionFile(_name, _hash), _name, _crc);
    } catch (const Error& error) {
        Console::Warning(fmt::format("The cached bundle '{}' is fetched again: {}", _name, error.what()));
        Global<BundleCache>().ClearCachedVersion(_name, _hash);
    }
}

Task<> BundleDownload::Fetch()
{
    _request->Send();
    co_await WaitUntil([this] { return _request->IsDone(); });

    const HttpResponse& response = _request->Response();
    if (response.outcome != HttpOutcome::FINISHED) {
        Fail(Outcome::NETWORK_ERROR, response.error);
    } else if (!response.IsSuccess()) {
        Fail(Outcome::HTTP_ERROR, fmt::format("HTTP status {}", response.status));
    } else {
        try {
            co_await Accept();
        } catch (const Error& error) {
            Fail(Outcome::REJECTED, error.what());
        }
    }
}

/// The bytes go to the thread and come back beside the bundle that they open, for the cache: a bundle of some megabytes
/// is not copied on the main thread.
Task<> BundleDownload::Accept()
{
    auto [file, bytes] =
        co_await RunInBackground([bytes = _request->TakeResponseBody(), name = _name, crc = _crc]() mutable {
            if (Crc32::OfBytes(bytes) != crc) {
                throw FormatError("CRC mismatch");
            }
            BundleFile opened = OpenNamed(bytes, name);
            return std::pair(std::move(opened), std::move(bytes));
        });

    // A bundle that cannot be kept still serves this run.
    try {
        co_await Global<BundleCache>().Store(_name, _hash, std::move(bytes), file.Compression());
    } catch (const FileError& error) {
        Console::Warning(fmt::format("The bundle '{}' cannot be cached: {}", _name, error.what()));
    }
    _bundle = AssetBundle::Load(std::move(file));
}

void BundleDownload::Fail(Outcome outcome, std::string error)
{
    _outcome = outcome;
    _error = std::move(error);
}

} // namespace Engine
