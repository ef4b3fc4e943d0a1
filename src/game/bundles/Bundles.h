#pragma once

#include "framework/core/GameParts.h"
#include "game/bundles/LoadBundleRequests.h"
#include "game/bundles/download/LoadingSession.h"
#include "game/bundles/pack/IncludedBundles.h"
#include "game/bundles/pack/PackContent.h"
#include "game/net/requests/VennicPackUrl.h"

namespace Vantor {

/// The manager of the asset bundles. It fetches the pack description, turns load requests into requests of the download
/// protocol, and keeps every bundle that it has loaded for the rest of the run.
class Bundles final : public Object, public IBundles
{
    DECLARE_TYPE(Bundles, Object);

public:
    using Names = std::vector<std::string>;
    using Metadatas = std::vector<Ref<BundleMetadata>>;

    /// Of the delivery service that this build works with.
    static constexpr int GENERATION = 1;

    struct ByteSize
    {
        uint64_t bytes = 0;

        /// False when the pack does not give every bundle's size.
        bool isKnown = false;
    };

    struct ObsoleteBundles
    {
        Names names;
        uint64_t bytes = 0;
    };

    /// The one that Game owns.
    static Bundles& Instance();

    explicit Bundles(Game& game);
    ~Bundles() override;

    /// Fetches the pack description from the address that a Provider's request brings, and starts to load what is
    /// cached. Throws when no address arrives. Without a description the manager becomes ready, but knows no bundle.
    template <class Provider>
    Task<> Init(RuntimePlatform platform, std::string category)
    {
        return Init([]() -> Ref<IGetVennicPackUrlRequestProvider> { return New<Provider>(); }, platform,
                    std::move(category));
    }

    /// Makes the manager ready without any work.
    void ForceInit() { BecomeReady(); }

    /// Cancels what is loading, and wants a new Init. What is loaded stays.
    void Reset() override;

    bool IsReady() const override { return _isReady; }

    /// A disabled manager only pretends: every bundle exists, is loaded, and holds nothing.
    bool Enabled() const;
    bool Disabled() const { return !Enabled(); }

    // A request that is made before the manager is ready waits until it is.

    void Load(std::string_view bundleName) override;
    void Load(Names bundleNames);
    void Load(Ref<LoadBundleRequest> request);
    void Load(Ref<LoadMultiBundlesRequest> request);
    void LoadAll();

    /// The requests get their fail callbacks over the next frames.
    void CancelLoadings();

    bool Exists(std::string_view bundleName) const override;
    bool ExistAll(const Names& bundleNames, Names* bundlesNotExist = nullptr) const;
    bool Has(std::string_view bundleName) const override;
    bool HasAll(const Names& bundleNames, Names* bundlesNotAvailable = nullptr) const;

    /// Null unless it is loaded.
    Ref<AssetBundle> Get(std::string_view bundleName) const;
    bool ContainsScene(std::string_view sceneName) const;

    const PackContent& Pack() const { return *_packContent; }
    LoadingSession& State() const { return *_loadingSession; }

    /// In the order in which they loaded, and in that of the pack.
    const Metadatas& AlreadyDownloadedBundles() const { return _alreadyDownloadedBundles; }
    const Metadatas& NotDownloadedBundles() const { return _notDownloadedBundles; }
    bool AllBundlesLoaded() const { return _notDownloadedBundles.empty(); }

    ByteSize TryGetBundlesByteSize(const Names& bundleNames) const;
    ByteSize TryGetTotalBundlesBytes() const;

    /// Those of the names whose current version is not on the device, and their size.
    ObsoleteBundles CheckBundlesObsolete(const Names& bundleNames) const;

    /// The compressed bundles of the pack that are compressed otherwise, whether they are cached or not.
    Names TryGetCachedAbleToBeCompressed(BundleCompression compression) const;
    void ClearCachedBundles(const Names& bundleNames);

private:
    using ProviderFactory = Ref<IGetVennicPackUrlRequestProvider> (*)();

    /// A bundle that is being fetched, and who waits for it.
    struct ActiveRequest
    {
        Ref<AssetBundleSmartRequest> smartRequest;
        std::vector<Ref<LoadBundleRequest>> loadRequests;

        /// How many of them were there at the last cancel. Those who came later still want the bundle.
        int canceledCount = 0;
    };

    Task<> Init(ProviderFactory createProvider, RuntimePlatform platform, std::string category);
    Task<> FetchPack(Ref<Request> packUrlRequest);
    void LoadAllCached();
    void BecomeReady();
    void BundlesUrl(Ref<VennicGetPackUrl> packUrl, Request* request);
    void OnVennicPackLoaded(Ref<PackContent> pack, Request* request);
    void BuildMetadatas();

    void HandleLoadRequest(const Ref<LoadBundleRequest>& request);
    /// Null, after a warning, when the request is not the active one of its bundle.
    ActiveRequest* FindActive(const AssetBundleSmartRequest& smartRequest);
    void OnContinued(AssetBundleSmartRequest& smartRequest);
    void OnFinished(AssetBundleSmartRequest& smartRequest);
    void MarkDownloaded(const std::string& bundleName);
    Task<> CancelOneByOne(SmartRequests requests);

    std::optional<RuntimePlatform> _platform;
    bool _initInProgress = false;
    bool _isReady = false;

    Ref<VennicGetPackUrl> _getPackUrl;
    Ref<PackContent> _packContent;
    IncludedBundles _includedBundles;
    OrderedMap<std::string, Ref<BundleMetadata>> _metadatas;
    Metadatas _alreadyDownloadedBundles;
    Metadatas _notDownloadedBundles;

    OrderedMap<std::string, Ref<AssetBundle>> _bundles;
    OrderedMap<std::string, ActiveRequest> _activeRequests;
    std::vector<Ref<LoadBundleRequest>> _delayedCommands;
    Ref<LoadingSession> _loadingSession = New<LoadingSession>();
};

} // namespace Vantor
