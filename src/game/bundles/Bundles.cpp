/*
 * Runs the life of the asset bundles from the pack description to the callbacks of those who
 * asked. Init fetches the address and then the pack, whose arrival rebuilds the metadata, and
 * finally makes the manager ready. Load requests made earlier wait in _delayedCommands; later ones
 * join the active request of their bundle or start one on the network. OnContinued and OnFinished
 * pass its events on to everyone who waits, and a finished bundle stays in _bundles. Cancelling
 * goes through the same OnFinished, so an entry leaves _activeRequests in one place.
 */
#include "game/bundles/Bundles.h"

#include "base/containers/Lists.h"
#include "engine/assets/TextAsset.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleCache.h"
#include "engine/device/Application.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "framework/data/DataHandlerStorage.h"
#include "framework/game/Game.h"
#include "game/bundles/BundleSettings.h"
#include "game/bundles/CacheMaintenance.h"
#include "game/bundles/download/DownloadingProtocol.h"
#include "game/bundles/pack/PackRequests.h"
#include "game/net/router/WaitForRequest.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

constexpr std::string_view CALLBACK_NAME = "the callback of a bundle request";

// Keeps the order of the list, so an index into the names is also one into the metadata.
// MarkDownloaded relies on this.
Bundles::Names NamesOf(const Bundles::Metadatas& metadatas)
{
    Bundles::Names names;
    for (const Ref<BundleMetadata>& metadata : metadatas) {
        names.push_back(metadata->name);
    }
    return names;
}

bool HoldsForAll(const Bundles::Names& names, FunctionRef<bool(const std::string&)> holds, Bundles::Names* exceptions)
{
    // Every name is checked, even after a failure, so that the caller gets the full list of
    // exceptions. No names at all count as a success, and the output list is overwritten in either
    // case.
    const Bundles::Names failing = Filter(names, [&](const std::string& name) { return !holds(name); });
    if (exceptions) {
        *exceptions = failing;
    }
    return failing.empty();
}

// The coroutine holds its own reference, so the request lives until the wait is over.
Task<> SendAndWait(Ref<Request> request)
{
    Network::Instance().Send(request);
    co_await WaitForRequest(request);
}

} // namespace

Bundles& Bundles::Instance()
{
    return CastOrThrow<Bundles>(*Game::Instance().bundles);
}

// Starts with an empty pack, so that Pack() can be called before any description arrives. The two
// storages route the address and the pack from incoming data to the handlers below, which is how
// FetchPack gets its results.
Bundles::Bundles(Game& game) : _packContent(New<PackContent>())
{
    game.data.BindOrOverrideStorage(New<FinalObjectDataStorage>(this, &Bundles::BundlesUrl));
    game.data.BindOrOverrideStorage(New<FinalObjectDataStorage>(this, &Bundles::OnVennicPackLoaded));
    CastOrThrow<Network>(*game.network).BindProtocol(New<DownloadingProtocol>(game.lifecycle, *this));
}

Bundles::~Bundles() = default;

void Bundles::Reset()
{
    // The active requests stay listed until OnFinished reports them. Since _isReady is false by
    // then, any that OnFinished loads again wait for the next Init. Requests that were still
    // delayed are dropped without a callback.
    CancelLoadings();
    _delayedCommands.clear();
    _metadatas.Clear();
    _initInProgress = false;
    _includedBundles = {};
    _isReady = false;
}

// Outside the editor only isContentUnbundled can disable the manager. In the editor it also takes
// a player platform: with WindowsEditor, or before Init has set a platform, it is disabled, and
// with a platform that is neither editor it is enabled.
bool Bundles::Enabled() const
{
    const bool hasPlayerPlatform =
        _platform && _platform != RuntimePlatform::OSXEditor && _platform != RuntimePlatform::WindowsEditor;
    return !Global<BundleSettings>().isContentUnbundled && (hasPlayerPlatform || !Global<SharedSymbols>().IS_IN_EDITOR);
}

void Bundles::Load(std::string_view bundleName)
{
    Load(New<LoadBundleRequest>(LoadBundleRequest::Parameter{std::string(bundleName)}));
}

void Bundles::Load(Names bundleNames)
{
    Load(New<LoadMultiBundlesRequest>(MultiBundlesParameter{std::move(bundleNames)}));
}

void Bundles::Load(Ref<LoadBundleRequest> request)
{
    if (_isReady) {
        HandleLoadRequest(request);
    } else if (!AddUnique(_delayedCommands, request)) {
        LiveLogger::LogWarning("Request has already been enqueued");
    }
}

void Bundles::Load(Ref<LoadMultiBundlesRequest> request)
{
    // With no names there is no single request that could ever report a success, so it is reported
    // here, at once and even before the manager is ready.
    if (request->SingleRequests().empty()) {
        request->param.successCallback();
    }
    for (const Ref<LoadBundleRequest>& single : request->SingleRequests()) {
        Load(single);
    }
}

void Bundles::LoadAll()
{
    // The names are taken now. Before a pack has arrived the list is empty, and the call loads
    // nothing later either.
    Load(NamesOf(_notDownloadedBundles));
}

void Bundles::CancelLoadings()
{
    SmartRequests started;
    for (auto& [name, active] : _activeRequests) {
        // Marks who is affected by this cancel. Requests that join the entry while it is still
        // being aborted get a higher index, and OnFinished loads them again.
        active.canceledCount = Count(active.loadRequests);
        // A request that has not started is cancelled on the spot. The started ones are collected,
        // and the routine stops them in turn.
        if (active.smartRequest->IsStarted()) {
            started.push_back(active.smartRequest);
        } else {
            active.smartRequest->Cancel();
        }
    }
    StartRoutine(*this, CancelOneByOne(std::move(started)));
}

bool Bundles::Exists(std::string_view bundleName) const
{
    return Disabled() || _packContent->Contains(bundleName);
}

bool Bundles::ExistAll(const Names& bundleNames, Names* bundlesNotExist) const
{
    return HoldsForAll(bundleNames, [this](const std::string& name) { return Exists(name); }, bundlesNotExist);
}

bool Bundles::Has(std::string_view bundleName) const
{
    return Disabled() || _bundles.Contains(bundleName);
}

bool Bundles::HasAll(const Names& bundleNames, Names* bundlesNotAvailable) const
{
    return HoldsForAll(bundleNames, [this](const std::string& name) { return Has(name); }, bundlesNotAvailable);
}

Ref<AssetBundle> Bundles::Get(std::string_view bundleName) const
{
    // A disabled manager gives null here although Has is true, so callers have to check the
    // result.
    return _bundles.GetOr(bundleName, nullptr);
}

bool Bundles::ContainsScene(std::string_view sceneName) const
{
    return std::ranges::any_of(_alreadyDownloadedBundles, [&](const Ref<BundleMetadata>& metadata) {
        const Ref<AssetBundle> bundle = Get(metadata->name);
        return bundle && bundle->ContainsScene(sceneName);
    });
}

Bundles::ByteSize Bundles::TryGetBundlesByteSize(const Names& bundleNames) const
{
    if (Disabled()) {
        return {};
    }
    // When the optional mapping bundle is loaded, its sizes replace those of the pack and count as
    // known.
    if (const Ref<AssetBundle> mapping = Get(BundleSettings::ASSETS_MAPPING_BUNDLE_NAME)) {
        const Ref<TextAsset> text =
            Cast<TextAsset>(mapping->LoadAsset(BundleSettings::BUNDLED_ASSETS_MAPPING_FILE_PATH, TypeOf<TextAsset>()));
        return {PackContent::Parse(text->Text())->GetBundleSize(bundleNames), true};
    }

    ByteSize size{.isKnown = true};
    for (const BundleContent& bundle : _packContent->Bundles()) {
        // One bundle without a size makes the answer unknown, even if nobody asked for that
        // bundle. With A of 100 bytes and B of 0, asking for A gives 100 bytes and isKnown false.
        size.isKnown = size.isKnown && bundle.size != 0;
        size.bytes += Contains(bundleNames, bundle.name) ? bundle.size : 0;
    }
    return size;
}

Bundles::ByteSize Bundles::TryGetTotalBundlesBytes() const
{
    return TryGetBundlesByteSize(_packContent->AllNames());
}

Bundles::ObsoleteBundles Bundles::CheckBundlesObsolete(const Names& bundleNames) const
{
    if (Disabled()) {
        return {};
    }
    const Names names = Filter(bundleNames, [this](const std::string& name) {
        const Ref<BundleMetadata> metadata = _metadatas.GetOr(name, nullptr);
        // A name that the pack does not know counts as obsolete as well; in a sum over the pack it
        // adds no bytes.
        return !metadata || !metadata->IsOnDevice();
    });
    return {names, TryGetBundlesByteSize(names).bytes};
}

Bundles::Names Bundles::TryGetCachedAbleToBeCompressed(BundleCompression compression) const
{
    Names names;
    for (const BundleContent& bundle : _packContent->Bundles()) {
        if (bundle.IsAbleToBeRecompressed() && bundle.compression != compression) {
            names.push_back(bundle.name);
        }
    }
    return names;
}

void Bundles::ClearCachedBundles(const Names& bundleNames)
{
    for (const std::string& name : bundleNames) {
        // Only the cache is touched. A bundle that is already loaded stays in _bundles and can
        // still be used.
        Global<BundleCache>().ClearAllCachedVersions(name);
    }
}

Task<> Bundles::Init(ProviderFactory createProvider, RuntimePlatform platform, std::string category)
{
    // A second call during the first returns at once and does not wait for it. If the fetch
    // throws, the flag stays set, and Reset has to clear it before Init can run again.
    if (std::exchange(_initInProgress, true)) {
        co_return;
    }
    // Must come before Enabled(), which reads it, and before the pack arrives, because
    // BuildMetadatas needs a value.
    _platform = platform;
    if (Enabled()) {
        co_await FetchPack(createProvider()->ToRequest(platform, category));
        co_await WaitForCachingIsReady();
        // As long as the manager is not ready these loads join the end of _delayedCommands, behind
        // what callers asked for meanwhile, and BecomeReady sends them all in that order.
        LoadAllCached();
    }
    _initInProgress = false;
    BecomeReady();
}

Task<> Bundles::FetchPack(Ref<Request> packUrlRequest)
{
    co_await SendAndWait(packUrlRequest);
    // The address reaches the bundles in a request of its own, which queues behind those sent meanwhile, such as the
    // start-up's report of a finished tutorial. A refused pull sends none, so the wait ends with the queue.
    co_await WaitUntil([this] { return _getPackUrl || !Network::Instance().HasRequestsInProgress(); },
                       "the address of the bundle pack");
    if (!_getPackUrl) {
        throw InvalidOperationError("The address of the bundle pack has not arrived");
    }
    // Has to be loaded before the pack is requested: the pack's arrival calls BuildMetadatas,
    // which looks up each hash in it.
    _includedBundles = IncludedBundles::Load(Global<Application>().streamingAssetsFolder);
    const Ref<GetVennicPackRequest> packRequest = New<GetVennicPackRequest>(_getPackUrl->url);
    co_await SendAndWait(packRequest);
    // Without any description every bundle would be unknown, and the start could never end: it waits for the retry
    // that the player has been offered.
    if (packRequest->protocolErrorData && _packContent->AllNames().empty()) {
        throw InvalidOperationError("The description of the bundle pack has not arrived");
    }

    // After a restart the earlier description serves, if no new one has come.
    if (_metadatas.IsEmpty()) {
        BuildMetadatas();
    }
}

void Bundles::LoadAllCached()
{
    Load(NamesOf(Filter(_notDownloadedBundles, [](const Ref<BundleMetadata>& bundle) { return bundle->IsCached(); })));
}

void Bundles::BecomeReady()
{
    // The flag goes first, or Load would put each request back into the queue. The queue is
    // emptied before the loop, so callbacks that change it do not disturb the iteration.
    _isReady = true;
    for (const Ref<LoadBundleRequest>& request : std::exchange(_delayedCommands, {})) {
        Load(request);
    }
}

void Bundles::BundlesUrl(Ref<VennicGetPackUrl> packUrl, Request*)
{
    _getPackUrl = std::move(packUrl);
}

void Bundles::OnVennicPackLoaded(Ref<PackContent> pack, Request*)
{
    _packContent = std::move(pack);
    BuildMetadatas();
    // Bundles that the new pack no longer names are removed from the cache, in a routine of its
    // own.
    CachingHelper::TryRemoveUnusedAssetBundles(_packContent->AllNames());
}

void Bundles::BuildMetadatas()
{
    _metadatas.Clear();
    for (const BundleContent& bundle : _packContent->Bundles()) {
        // The match is by hash and not by name, so a bundle shipped with the build counts only
        // while the pack wants that very version.
        const bool isIncluded = _includedBundles.Contains(bundle.hash);
        _metadatas.Add(bundle.name, New<BundleMetadata>(bundle, isIncluded, _platform.value()));
    }
    // Everything starts as not downloaded, in the order of the pack, even if _bundles still holds
    // it from before. OnFinished moves a bundle over when it is loaded again.
    _alreadyDownloadedBundles.clear();
    _notDownloadedBundles = _metadatas.Values();
}

void Bundles::HandleLoadRequest(const Ref<LoadBundleRequest>& request)
{
    const std::string& name = request->param.assetBundleName;
    // A disabled manager has no pack to look in, so it makes metadata from the bare name, and no
    // name is unknown to it.
    const Ref<BundleMetadata> metadata = Enabled() ? _metadatas.GetOr(name, nullptr) : New<BundleMetadata>(name);
    if (!metadata) {
        LiveLogger::LogError(fmt::format("Asset bundle with name {} doesn't exist", name));
        Console::Guard(CALLBACK_NAME, [&] { request->param.failCallback(*New<BundleMetadata>(name)); });
        return;
    }

    // A bundle has at most one active request. Later callers join its list and share its progress
    // and result.
    if (ActiveRequest* active = _activeRequests.Find(name)) {
        if (!AddUnique(active->loadRequests, request)) {
            LiveLogger::LogWarning(fmt::format("Command to load {} has already been handled", name));
        }
        return;
    }

    const auto smartRequest = New<AssetBundleSmartRequest>(metadata, Disabled());
    // The handlers and the entry have to be in place before Send, since FindActive turns away
    // events of a request that is not listed.
    smartRequest->continued.Bind({this, &Bundles::OnContinued});
    smartRequest->finished.Bind({this, &Bundles::OnFinished});
    _activeRequests.Add(name, {smartRequest, {request}});
    Network::Instance().Send(smartRequest);
}

Bundles::ActiveRequest* Bundles::FindActive(const AssetBundleSmartRequest& smartRequest)
{
    ActiveRequest* active = _activeRequests.Find(smartRequest.Name());
    // The name alone is not enough: the entry may belong to a newer request for the same bundle,
    // which events of an old one must not touch. The pointer leads into the map, so it must not be
    // used after an entry is removed.
    if (!active || active->smartRequest.Get() != &smartRequest) {
        LiveLogger::LogWarning(fmt::format(
            "The smart request for bundle: {}, could not be found in the active requests.", smartRequest.Name()));
        return nullptr;
    }
    return active;
}

void Bundles::OnContinued(AssetBundleSmartRequest& smartRequest)
{
    const ActiveRequest* active = FindActive(smartRequest);
    if (!active) {
        return;
    }
    // Iterates over a copy, because a callback may load the same bundle and so lengthen the list.
    for (const Ref<LoadBundleRequest>& request : std::vector(active->loadRequests)) {
        Console::Guard(CALLBACK_NAME, [&] {
            request->param.progressCallback(*smartRequest.metadata, smartRequest.DownloadedBytes(),
                                            smartRequest.Progress());
        });
    }
}

void Bundles::OnFinished(AssetBundleSmartRequest& smartRequest)
{
    // The books are closed first, because a callback may ask for the same bundle again.
    const ActiveRequest* found = FindActive(smartRequest);
    if (!found) {
        return;
    }
    const std::string& name = smartRequest.Name();
    // A copy, since Remove destroys the entry. It also keeps the smart request and the waiting
    // requests alive while the callbacks run.
    const ActiveRequest active = *found;
    _activeRequests.Remove(name);
    if (smartRequest.Bundle()) {
        _bundles.Set(name, smartRequest.Bundle());
    }
    // Asks the manager and not the request: a disabled manager counts as loaded without a bundle,
    // and a bundle from an earlier load still serves if this request failed.
    const bool isLoaded = Has(name);
    if (isLoaded) {
        MarkDownloaded(name);
    }

    for (int index = 0; index < Count(active.loadRequests); ++index) {
        const Ref<LoadBundleRequest>& request = active.loadRequests[index];
        // Those who joined after the cancel try again. With canceledCount 2 and three requests,
        // indices 0 and 1 get their fail callbacks and index 2 is loaded anew. A failure that is
        // no abort fails them all.
        if (!isLoaded && smartRequest.IsAborted() && index >= active.canceledCount) {
            Load(request);
            continue;
        }
        const BundleCallback& callback = isLoaded ? request->param.successCallback : request->param.failCallback;
        Console::Guard(CALLBACK_NAME, [&] { callback(*smartRequest.metadata); });
    }
}

void Bundles::MarkDownloaded(const std::string& bundleName)
{
    const int index = IndexOf(NamesOf(_notDownloadedBundles), bundleName);
    // The index is negative for a bundle that was moved before or that the pack does not list, and
    // then nothing changes.
    if (index >= 0) {
        _alreadyDownloadedBundles.push_back(RemoveAt(_notDownloadedBundles, index));
    }
}

// Takes the list by value, as it runs on after CancelLoadings has returned. The next request is
// cancelled only once the current one is aborted, finished or no longer marked as canceled.
Task<> Bundles::CancelOneByOne(SmartRequests requests)
{
    for (const Ref<AssetBundleSmartRequest>& request : requests) {
        request->Cancel();
        co_await WaitUntil([&] { return request->IsAborted() || request->IsFinished() || !request->IsCanceled(); });
    }
}

} // namespace Vantor
