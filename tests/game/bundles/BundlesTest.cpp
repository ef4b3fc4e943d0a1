/*
 * Tests the bundle manager against a scripted transport, which lets a test refuse, delay or cut
 * short single answers and count the requests sent. The fixture packs a small set of bundles with
 * different compressions, launches the engine and serves the packed files from memory of their
 * folder. Tests then start the manager and follow its callbacks, its session state and progress,
 * the cache and the assets it makes loadable. Where retries matter, the length of a frame is set
 * so that the delays pass quickly or can be watched closely.
 */
#include "base/files/Files.h"
#include "engine/assets/TextAsset.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Scenes.h"
#include "framework/core/DeprecatedAssets.h"
#include "framework/game/Game.h"
#include "game/bundles/BundleSettings.h"
#include "game/bundles/BundlesFixture.h"
#include "game/net/router/DownloadErrors.h"
#include "support/Throws.h"
#include "support/engine/ScriptedHttp.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Early is built in although it also lies in the folder of the texts bundle, so it can be loaded
// before any bundle is there. The bundle empty has no assets, and shipped comes with the game
// instead of from the server.
constexpr const char* DECLARATION = R"(
builtIn: [Texts/Early]
bundles:
  texts: [Texts]
  yard: {assets: [Scenes/Y*], compression: Lzma}
  plain: {assets: [Plain], compression: None}
  shipped: {assets: [Shipped], included: true}
  empty: []
)";

class BundlesTest : public BundlesFixture
{
protected:
    BundlesTest()
    {
        EXPECT_THAT(Pack({{"bundles.yaml", DECLARATION},
                          {"Texts/Early.txt", "early"},
                          {"Texts/Late.json", "late"},
                          {"Scenes/Yard.scene.yaml", "/Gate:"},
                          {"Plain.txt", "plain as day, plain as day, plain as day"},
                          {"Shipped.txt", "shipped"}}),
                    IsEmpty());
        Launch();
        // Installed after Launch, because the restart of the engine in there would come too late
        // for it otherwise.
        http = &Testing::ScriptedHttp::Install();
        Serve();
    }

    void Serve()
    {
        http->respond = [this](const HttpMessage& message) {
            // The part of the address after the last slash is the file's name in the pack folder.
            // Calling Serve again restores this behaviour after a test has replaced it.
            const std::string name = message.url.substr(message.url.rfind('/') + 1);
            return HttpResponse{.status = 200, .body = Files::Read(Packed().packFolder / name)};
        };
    }

    void Init()
    {
        InitBundles("https://bundles.example/DEV");
        // Forgets the requests of the start, so that tests count only those for bundles.
        http->sent.clear();
    }

    static std::string CachedFile(std::string_view name)
    {
        const BundleCache& cache = Global<BundleCache>();
        // Needs at least one cached version of the bundle, as the first one is read.
        return Files::Read(cache.VersionFile(name, cache.CachedVersions(name).at(0)));
    }

    Testing::ScriptedHttp* http;
};

TEST_F(BundlesTest, EarlyRequestsWaitAndThoseForOneBundleShareItsDownload)
{
    Load("yard");
    Load("yard");
    // Before the start the manager does not know the pack, so both requests are held and nothing
    // is sent.
    RunFrames(5);
    EXPECT_THAT(http->sent, IsEmpty());

    Init();
    Bundles& bundles = Bundles::Instance();
    EXPECT_FALSE(bundles.ContainsScene("Yard"));
    ASSERT_TRUE(RunUntil([&] { return bundles.Has("yard"); }));
    // Both callers are told, though a single request went out.
    EXPECT_THAT(outcomes->loaded, ElementsAre("yard", "yard"));
    EXPECT_EQ(http->sent.size(), 1);
    EXPECT_EQ(bundles.AlreadyDownloadedBundles().size(), 1);
    EXPECT_TRUE(bundles.ContainsScene("Yard"));
    Global<Scenes>().LoadNow("Yard");

    Bundles::Names missing;
    EXPECT_FALSE(bundles.HasAll({"texts", "yard", "plain"}, &missing));
    EXPECT_THAT(missing, ElementsAre("texts", "plain"));
    // A reset ends readiness but does not let go of a bundle that is already loaded.
    Game::Instance().Reset();
    EXPECT_FALSE(bundles.IsReady());
    EXPECT_TRUE(bundles.Has("yard"));
}

TEST_F(BundlesTest, AMultiRequestSucceedsOnceAndTheSessionFollowsIt)
{
    Init();
    Bundles& bundles = Bundles::Instance();
    int successes = 0;
    uint64_t targetBytes = 0;
    const auto onProgress = [&](uint64_t target, uint64_t, float) { targetBytes = target; };
    MultiBundlesParameter parameter{.progressCallback = {outcomes.Get(), onProgress},
                                    .successCallback = {outcomes.Get(), [&] { ++successes; }}};
    // No names are set yet, so there is nothing to wait for and success is told within the call
    // itself.
    bundles.Load(New<LoadMultiBundlesRequest>(parameter));
    EXPECT_EQ(successes, 1);

    parameter.assetBundleNames = {"texts", "empty", "yard"};
    bundles.Load(New<LoadMultiBundlesRequest>(parameter));
    RunFrames();
    EXPECT_TRUE(bundles.State().IsJustStarted());
    // The empty bundle counts as a file too, which makes three.
    EXPECT_EQ(bundles.State().RealDownloadingProgress().TargetFilesCount(), 3);
    ASSERT_TRUE(RunUntil([&] { return bundles.State().HasSuccessfullyFinished(); }));
    EXPECT_EQ(successes, 2);
    // The last target told to the listener is the packed size of the three bundles together, and
    // the bytes downloaded end at that same number.
    EXPECT_EQ(targetBytes, bundles.Pack().GetBundleSize(parameter.assetBundleNames));
    EXPECT_EQ(bundles.State().Progress().DownloadedBytes(), targetBytes);
}

TEST_F(BundlesTest, BetweenSessionsTheBarIsClearedAndALateListenerHearsEveryFrame)
{
    Init();
    Bundles& bundles = Bundles::Instance();
    Load("texts");
    ASSERT_TRUE(RunUntil([&] { return bundles.Has("texts"); }));
    // Right after the load the bar still shows the finished session's one file; it is cleared in
    // the frames that follow, while the state remains finished.
    EXPECT_EQ(bundles.State().Progress().TargetFilesCount(), 1);

    // The first frame with nothing to follow still clears what the finished session left.
    RunFrames(3);
    EXPECT_TRUE(bundles.State().HasSuccessfullyFinished());
    EXPECT_EQ(bundles.State().Progress().TargetFilesCount(), 0);

    int updates = 0;
    bundles.State().AddUpdated({outcomes.Get(), [&](const LoadingSession&) { ++updates; }});
    RunFrames(2);
    // Nothing is loading during these two frames, and the listener is still called in both.
    EXPECT_EQ(updates, 2);

    Load("plain");
    RunFrames();
    EXPECT_TRUE(bundles.State().IsJustStarted());
    EXPECT_EQ(bundles.State().Progress().TargetFilesCount(), 1);
}

TEST_F(BundlesTest, WithoutAPackTheStartStopsAndTheRouterTellsOfIt)
{
    // This one answer is used up by the request for the pack, the first that is sent.
    http->Answer("", 503);
    StartBundles("https://bundles.example/DEV");
    ASSERT_TRUE(RunUntil([&] { return !outcomes->errors.empty(); }));
    RunFrames(3);
    EXPECT_EQ(console.Take("The description of the bundle pack has not arrived"), 1);
    EXPECT_FALSE(Bundles::Instance().IsReady());

    using namespace DownloadingProtocolErrorKeys;
    ASSERT_EQ(outcomes->errors.size(), 1);
    EXPECT_EQ(outcomes->errors[0]->TryGetUserdata<std::string>(STRING_NAME), "pack");
    EXPECT_EQ(outcomes->errors[0]->TryGetUserdata<std::string>(STRING_ERROR), "503");

    // A request waits for a start that only a restart can give; none is refused as unknown meanwhile.
    Load("texts");
    RunFrames(10);
    EXPECT_THAT(outcomes->failed, IsEmpty());
}

TEST_F(BundlesTest, AStrayWordFromAFinishedRequestIsOnlyWarnedOf)
{
    Init();
    Bundles& bundles = Bundles::Instance();
    // Keeps the finished request so that its signals can be raised again later by hand.
    SmartRequests finished;
    bundles.State().AddUpdated({outcomes.Get(), [&](const LoadingSession& session) {
                                    const SmartRequests& just = session.JustSuccessfullyFinishedBundles();
                                    finished.insert(finished.end(), just.begin(), just.end());
                                }});
    Load("plain");
    ASSERT_TRUE(RunUntil([&] { return !finished.empty(); }));
    EXPECT_THAT(outcomes->loaded, ElementsAre("plain"));

    finished[0]->continued.Execute(*finished[0]);
    finished[0]->finished.Execute(*finished[0]);
    // One warning for each of the two signals; the caller's success is not told a second time.
    EXPECT_EQ(console.Take("The smart request for bundle: plain, could not be found in the active requests."), 2);
    EXPECT_THAT(outcomes->loaded, ElementsAre("plain"));
}

TEST_F(BundlesTest, AShippedBundleIsOnTheDeviceAndIsNeverFetched)
{
    Init();
    // A name the pack does not know counts as obsolete, while the shipped bundle needs no
    // download.
    EXPECT_THAT(Bundles::Instance().CheckBundlesObsolete({"shipped", "unknown"}).names, ElementsAre("unknown"));
    LoadAndWait({"shipped"});
    EXPECT_EQ(TextAt("Shipped"), "shipped");
    EXPECT_THAT(http->sent, IsEmpty());
}

TEST_F(BundlesTest, AServerAnswerCannotStandInForTheLoadedPack)
{
    Init();
    // If this answer were taken over, the pack would hold no bundles and texts would no longer
    // exist.
    const std::string answer = R"({"PackContent_9f4e13b8-57d0-4f01-8b82-967093377052": {"bundles": []}})";
    Game::Instance().data.Synchronize(answer, nullptr);
    EXPECT_TRUE(Bundles::Instance().Exists("texts"));
}

TEST_F(BundlesTest, AMissingShippedFileFailsAndIsReported)
{
    // The file goes missing after the launch but before the manager starts, so the pack still
    // lists the bundle.
    std::filesystem::remove(Packed().streamingAssetsFolder / "Android~/shipped");
    Init();
    TestClock().frameTime = 1;
    LoadAndWait({"shipped"});
    EXPECT_THAT(outcomes->failed, ElementsAre("shipped"));
    EXPECT_EQ(outcomes->errors.size(), 1);
}

TEST_F(BundlesTest, GivesUpAfterTwentyTriesInARowThatBringNothing)
{
    Init();
    TestClock().frameTime = 0.25;
    http->answers.assign(3, {.status = 404, .body = "Not here"});
    // The two bytes of this body count as progress and restart the count of tries, whereas the
    // bodies of the 404 answers do not.
    http->answers.push_back({.outcome = HttpOutcome::FAILED, .error = "Cut short", .body = "PK"});
    http->respond = [](const HttpMessage&) {
        return HttpResponse{.outcome = HttpOutcome::NO_ANSWER, .error = "Cannot resolve destination host"};
    };
    LoadAndWait({"texts"});

    // Tries 1 to 3 get a 404. The fourth is cut short after some bytes and is reported as Try #1,
    // so it and the 19 without an answer make twenty: 3 + 20 = 23 requests.
    EXPECT_EQ(http->sent.size(), 3 + 20);
    EXPECT_GT(Time::RealTime(), 87) << "the shortest delays add up to this";
    EXPECT_EQ(console.Take("(NETWORK:0:Cut short)\nTry #1: texts at url GET:https://bundles.example/DEV/texts_"), 1);
    ASSERT_EQ(outcomes->errors.size(), 1);
    // Twenty failures end in a single error, and it is the one for a lost connection.
    EXPECT_TRUE(Cast<ConnectionLostEventArgs>(outcomes->errors[0]));
}

TEST_F(BundlesTest, ATryThatSucceedsClearsTheErrorOfTheOneBefore)
{
    Init();
    // Only the first try gets this answer; the next one is served as usual.
    http->Answer("", 503);
    LoadAndWait({"texts"});
    EXPECT_THAT(outcomes->loaded, ElementsAre("texts"));
    EXPECT_THAT(outcomes->errors, IsEmpty());
}

TEST_F(BundlesTest, TheBarKeepsNothingOfARefusedTryThroughTheWaitBeforeTheNext)
{
    Init();
    // Short frames keep the wait before the retry visible: three of them make 0.03 s, less than
    // the tenth of a second it lasts at least.
    TestClock().frameTime = 0.01;
    const Bundles& bundles = Bundles::Instance();
    const uint64_t yardBytes = bundles.Pack().GetBundleSize({"yard"});
    // The former responder is copied into the capture before it is replaced, so the new one can
    // pass on what it does not refuse.
    http->respond = [this, serve = http->respond](const HttpMessage& message) {
        // The current request is already in the list, so the first two requests, yard and texts,
        // fall under the limit. The retry of texts is the third and is served.
        if (message.url.find("/texts_") != std::string::npos && http->sent.size() <= 2) {
            return HttpResponse{.status = 503, .body = "Busy, try again later"};
        }
        return serve(message);
    };
    Load("yard");
    Load("texts");
    ASSERT_TRUE(RunUntil([&] { return outcomes->loaded.size() == 1; }));
    ASSERT_THAT(outcomes->loaded, ElementsAre("yard"));
    RunFrames(3);
    ASSERT_EQ(http->sent.size(), 2) << "the first retry waits at least a tenth of a second";

    const DownloadingProgressCalculator& progress = bundles.State().Progress();
    // The text of the refusal had a length of its own, and none of it may remain in the sum.
    EXPECT_EQ(progress.DownloadedBytes(), yardBytes);
    EXPECT_EQ(progress.DownloadedFilesCount(), 1);

    ASSERT_TRUE(RunUntil([&] { return bundles.State().HasSuccessfullyFinished(); }));
    EXPECT_THAT(outcomes->loaded, ElementsAre("yard", "texts"));
    EXPECT_EQ(http->sent.size(), 3);
    EXPECT_EQ(progress.DownloadedBytes(), bundles.Pack().GetBundleSize({"yard", "texts"}));
}

TEST_F(BundlesTest, ACancelFailsWhatWaitsAtOnceAndSparesWhoAsksAfterIt)
{
    Init();
    // Without a responder the request for texts stays open, so the cancel finds one bundle under
    // way and one still waiting.
    http->respond = nullptr;
    Load("texts");
    RunFrames(5);
    Load("yard");
    Bundles::Instance().CancelLoadings();
    // Asked for after the cancel, so this request must succeed although the earlier one for the
    // same bundle fails.
    Load("texts");
    Serve();
    RunFrames();
    // Only yard has failed by now; the earlier request for texts is told of its failure later, as
    // the next check shows.
    EXPECT_THAT(outcomes->failed, ElementsAre("yard"));

    ASSERT_TRUE(RunUntil([] { return Bundles::Instance().Has("texts"); }));
    EXPECT_THAT(outcomes->failed, ElementsAre("yard", "texts"));
    EXPECT_THAT(outcomes->loaded, ElementsAre("texts"));
}

TEST_F(BundlesTest, NoRoomEndsInLowDiscSpace)
{
    Init();
    LoadAndWait({"yard"});
    // Ten bytes are too few for texts. The bundle loaded before stays readable in the cache, where
    // it is held as Lz4 although it was packed as Lzma.
    Global<BundleCache>().freeBytesOverride = 10;
    LoadAndWait({"texts"});
    EXPECT_EQ(BundleArchive::Read(CachedFile("yard")).compression, BundleCompression::Lz4);

    Global<BundleCache>().freeBytesOverride = 1'000'000;
    // The second limit is tried alone: a million bytes would be ample for a bundle without assets,
    // yet with 199 megabytes free on the disc it is refused too.
    Global<BundleCache>().freeDiscMegabytesOverride = 199;
    TestClock().frameTime = 1;
    LoadAndWait({"empty"});

    EXPECT_THAT(outcomes->failed, ElementsAre("texts", "empty"));
    ASSERT_EQ(outcomes->errors.size(), 2);
    EXPECT_TRUE(Cast<LowDiscSpaceErrorEventArgs>(outcomes->errors[0]));
    EXPECT_TRUE(Cast<LowDiscSpaceErrorEventArgs>(outcomes->errors[1]));
}

TEST_F(BundlesTest, AnUncompressedBundleEndsUpUncompressedInTheCache)
{
    Init();
    LoadAndWait({"plain"});
    RunFrames(3);
    // The plain text can be found in the raw bytes only if the file is stored without compression.
    EXPECT_THAT(CachedFile("plain"), HasSubstr("plain as day, plain as day"));
}

TEST_F(BundlesTest, AssetsComeFromTheirBundleAndOtherwiseFromTheResources)
{
    IAssets& assets = *Game::Instance().assets;
    // Started before the manager, this load waits for its bundle instead of settling for the
    // fallback.
    const auto late = StartTask(*outcomes, assets.LoadAsync<TextAsset>("Texts/Late", "Texts/Early"));
    EXPECT_EQ(TextAt("Assets/Res/Texts/Early.txt"), "early");

    Init();
    RunFrames(5);
    EXPECT_FALSE(late.IsDone());
    // The waiting load has its file inflated as the bundle opens, beside the main thread.
    EXPECT_THAT(AssetBundle::ReadAheadsOf("texts"), ElementsAre("Assets/Res/Texts/Late.json"));
    // A load that cannot wait gets the fallback while the bundle is missing.
    EXPECT_EQ(assets.Load<TextAsset>("Texts/Late", "Texts/Early")->Text(), "early");
    // An empty path gives nothing and does not turn to the fallback. A path that is not found
    // throws if the fallback is not found either.
    EXPECT_FALSE(assets.Load<TextAsset>("", "Texts/Early"));
    EXPECT_THAT(Testing::ThrownMessage([&] { assets.Load<TextAsset>("No", "Nor"); }),
                HasSubstr("fallback asset is not found"));

    LoadAndWait({"texts"});
    RunFrames(3);
    EXPECT_EQ(late.Result()->Text(), "late");
    EXPECT_THAT(AssetBundle::ReadAheadsOf("texts"), IsEmpty());
    // Case and the direction of slashes do not matter, and the full path with its extension works
    // as well.
    EXPECT_EQ(TextAt("texts\\LATE"), "late");
    EXPECT_EQ(TextAt("Assets/Res/Texts/Late.json"), "late");
    // An asset that exists but has another type is not given.
    EXPECT_FALSE(assets.Load<Sprite>("Texts/Late"));
    // Index 0 is the asset itself. Past the end there is nothing, unless a fallback path is
    // passed: then the asset itself comes back, not the fallback. A negative index gives nothing
    // even so.
    EXPECT_EQ(assets.LoadSubassetByIndex<TextAsset>("Texts/Late", 0), late.Result());
    EXPECT_FALSE(assets.LoadSubassetByIndex<TextAsset>("Texts/Late", 1));
    EXPECT_EQ(assets.LoadSubassetByIndex<TextAsset>("Texts/Late", 1, "Texts/Early"), late.Result());
    EXPECT_FALSE(assets.LoadSubassetByIndex<TextAsset>("Texts/Late", -1, "Texts/Early"));
}

TEST_F(BundlesTest, TheOlderLoaderFindsAssetsByPathWhateverBundleItNames)
{
    IDeprecatedAssets& loader = GameAccessor::AssetsLoader();
    Init();
    LoadAndWait({"texts"});
    RunFrames(3);

    EXPECT_EQ(loader.Load<TextAsset>("Texts/Late")->Text(), "late");
    // With two arguments the first is a bundle and the second a path, unlike in the newer
    // interface, where the second is the fallback. The bundle's name has no effect: an unknown one
    // still finds the asset.
    EXPECT_EQ(loader.Load<TextAsset>("no_such_bundle", "Texts/Late")->Text(), "late");
    EXPECT_EQ(loader.Load<TextAsset>("texts", "Texts/Early")->Text(), "early");
    EXPECT_FALSE(loader.Load<TextAsset>("texts", "Texts/Missing"));

    EXPECT_EQ(loader.Load<TextAsset>("texts", "Texts/Missing", "Texts/Early")->Text(), "early");
    EXPECT_EQ(loader.Load<TextAsset>("no_such_bundle", "Texts/Late", "Texts/Early")->Text(), "late");
    // As in the newer interface, an empty path gives nothing in spite of the fallback.
    EXPECT_FALSE(loader.Load<TextAsset>("texts", "", "Texts/Early"));
    EXPECT_THAT(Testing::ThrownMessage([&] { loader.Load<TextAsset>("texts", "No", "Nor"); }),
                HasSubstr("fallback asset is not found"));
}

TEST_F(BundlesTest, ADisabledManagerPretendsWithoutTheNetwork)
{
    // Set before the start, so the manager never asks for the pack. A name that no pack holds then
    // loads with success, and the list of requests, not cleared here, stays empty.
    Global<BundleSettings>().isContentUnbundled = true;
    InitBundles("https://bundles.example");
    LoadAndWait({"anything"});
    EXPECT_THAT(outcomes->loaded, ElementsAre("anything"));
    EXPECT_THAT(http->sent, IsEmpty());
}

} // namespace
} // namespace Halberd
