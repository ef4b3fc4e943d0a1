/*
 * Builds real bundle packs and starts engines that use them, for the tests of the bundle manager.
 * The usual order is Pack, Launch, a transport set by the test, then InitBundles and loads, whose
 * callbacks are gathered in the outcomes. Pack and Launch both restart the engine, so anything set
 * on its globals must be set after them.
 */
#include "game/bundles/BundlesFixture.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"
#include "engine/device/Application.h"
#include "framework/game/Game.h"
#include "game/app/ApplicationParts.h"
#include "game/net/router/Network.h"

namespace Halberd {
namespace {

/// Hands over a fixed address, in the game server's place.
class FixedPackUrl final : public Request, public IGetVennicPackUrlRequestProvider
{
public:
    Ref<Request> ToRequest(RuntimePlatform, const std::string& address) override
    {
        // The answer is put in place at once, so learning the pack's address needs no request;
        // only the pack itself is fetched.
        SyncFinalObject(New<VennicGetPackUrl>(address + "/" + PackedContent::PACK_FILE_NAME));
        return this;
    }
};

} // namespace

std::vector<std::string> BundlesFixture::Pack(const OrderedMap<std::string, std::string>& sources)
{
    RestartEngine();
    Testing::TestCompilers().Add<ContentTool::BundlePacker>(ContentTool::BUNDLES_PATH);
    return _content.Build(sources).errors;
}

void BundlesFixture::Launch()
{
    RestartEngine();
    Global<Application>().profileFolder = _profile.Path();
    Global<Application>().streamingAssetsFolder = Packed().streamingAssetsFolder;
    Global<AssetLibrary>().MountFolder(Packed().builtInFolder);
    // Fixed amounts of free space keep the results independent of the machine's disc; a test
    // lowers them to play a full one.
    Global<BundleCache>().freeBytesOverride = 600'000'000;
    Global<BundleCache>().freeDiscMegabytesOverride = 600;
    ApplicationParts::Install();

    // Fresh outcomes for each launch, so callbacks from before the restart are not counted with
    // the new ones.
    outcomes = New<Outcomes>();
    Network::Instance().onError.Bind(
        {outcomes.Get(), [this](NetworkErrorEventArgs& error) { outcomes->errors.emplace_back(&error); }});
}

void BundlesFixture::StartBundles(const std::string& address)
{
    StartRoutine(*outcomes, Bundles::Instance().Init<FixedPackUrl>(RuntimePlatform::Android, address));
}

void BundlesFixture::InitBundles(const std::string& address)
{
    StartBundles(address);
    // A failed assertion only leaves this function, and the calling test goes on.
    ASSERT_TRUE(RunUntil([] { return Bundles::Instance().IsReady(); }));
}

void BundlesFixture::Load(const std::string& bundleName)
{
    const auto onLoaded = [this](const BundleMetadata& bundle) { outcomes->loaded.push_back(bundle.name); };
    const auto onFailed = [this](const BundleMetadata& bundle) { outcomes->failed.push_back(bundle.name); };
    Bundles::Instance().Load(
        New<LoadBundleRequest>(LoadBundleRequest::Parameter{.assetBundleName = bundleName,
                                                            .successCallback = {outcomes.Get(), onLoaded},
                                                            .failCallback = {outcomes.Get(), onFailed}}));
}

void BundlesFixture::LoadAndWait(const Bundles::Names& bundleNames)
{
    constexpr double LONGEST_RETRIES = 600;
    const auto answerCount = [this] { return outcomes->loaded.size() + outcomes->failed.size(); };
    // Counted on top of earlier answers: with one answer so far and two names, it waits for three.
    // Successes and failures count alike, so a test must check which it got. A load still open
    // from before would be mistaken for one of these.
    const size_t expected = answerCount() + bundleNames.size();
    for (const std::string& name : bundleNames) {
        Load(name);
    }
    ASSERT_TRUE(RunUntil([&] { return answerCount() == expected; }, LONGEST_RETRIES));
}

std::string BundlesFixture::TextAt(std::string_view path)
{
    const Ref<TextAsset> asset = Game::Instance().assets->Load<TextAsset>(path);
    // A missing asset and an empty text look the same here.
    return asset ? std::string(asset->Text()) : "";
}

} // namespace Halberd
