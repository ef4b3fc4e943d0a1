/*
 * Runs the bundle manager against a local HTTP server that serves a really packed folder, to check
 * what is downloaded, cached, refused and fetched again. The server notes the bundle names it was
 * asked for, so a test can tell a download from a use of the cache. Connecting again acts as a new
 * process on the same profile: memory is fresh but the cache remains. Tests that damage a cached
 * file or edit the pack do so between two connections.
 */
#include "base/files/Files.h"
#include "base/text/Strings.h"
#include "engine/assets/TextAsset.h"
#include "engine/loop/Clock.h"
#include "engine/web/WebClient.h"
#include "framework/game/Game.h"
#include "game/bundles/BundlesFixture.h"
#include "game/bundles/CacheMaintenance.h"
#include "game/net/router/DownloadErrors.h"
#include "platform/web/CurlTransport.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <thread>

namespace Halberd {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The pack, served over a real socket.
class BundleDeliveryTest : public BundlesFixture
{
protected:
    BundleDeliveryTest()
    {
        OrderedMap<std::string, std::string> sources;
        std::string declaration = "bundles:\n";
        for (const std::string& name : names) {
            sources.Add(name + "/Note.txt", "first " + name);
            declaration += "  " + name + ": [" + name + "]\n";
        }
        sources.Add("bundles.yaml", declaration);
        EXPECT_THAT(Pack(sources), IsEmpty());

        // The file is read at the time of the request, so a later Pack or edit is served without
        // restarting the server.
        _server.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            response.set_content(Files::Read(Packed().packFolder / request.matches[1].str()), "text/plain");
            // A bundle's file name starts with its name and an underscore: for a path that begins
            // with /a_ the underscore is at 2, and substr(1, 1) gives a. Paths without one are
            // served but not noted. The handler runs off the test's thread, hence the lock.
            if (const size_t nameEnd = request.path.find('_'); nameEnd != std::string::npos) {
                const std::lock_guard lock(_mutex);
                _fetched.push_back(request.path.substr(1, nameEnd - 1));
            }
        });
        _server.set_keep_alive_max_count(1);
        // The port is bound before the thread starts, so the address is already known when the
        // constructor ends.
        _address = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        // Waiting here keeps a test from connecting, or the destructor from stopping the server,
        // before it runs.
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }

    // Stopping lets the listening call return. The thread is declared last and so is destroyed
    // first, joining before the list, the mutex and the server go.
    ~BundleDeliveryTest() override { _server.stop(); }

    void Connect()
    {
        Launch();
        // Launch restarts the engine, so the transport is set after it and before the manager asks
        // for anything.
        SetGlobal<HttpTransport>(CreateCurlTransport());
        InitBundles(_address);
    }

    const std::string& Address() const { return _address; }

    std::vector<std::string> TakeFetched()
    {
        // The list is emptied as it is taken, so a later call tells only of requests made since
        // this one.
        const std::lock_guard lock(_mutex);
        return std::exchange(_fetched, {});
    }

    // Changes one bundle's entry in the packed description, by its position in the list. It must
    // run before Connect, which makes the manager read that description.
    void EditPackEntry(int index, const std::string& key, Json value)
    {
        const std::filesystem::path file = Packed().packFolder / PackedContent::PACK_FILE_NAME;
        Json pack = Json::Parse(Files::Read(file));
        pack.At("bundles").AsArray()[index].Set(key, std::move(value));
        Files::Write(file, pack.ToText());
    }

    const Bundles::Names names{"a", "b", "c", "d", "e", "f"};

private:
    httplib::Server _server;
    std::string _address;
    std::mutex _mutex;
    std::vector<std::string> _fetched;
    std::jthread _thread;
};

TEST_F(BundleDeliveryTest, DownloadsFourAtATimeThenUsesTheCacheAndFetchesOnlyWhatChanged)
{
    Connect();
    EXPECT_EQ(Bundles::Instance().CheckBundlesObsolete(names).names, names);
    EXPECT_EQ(TextAt("a/Note"), "");
    Bundles::Instance().LoadAll();
    int mostAtOnce = 0;
    ASSERT_TRUE(RunUntil([&] {
        // Sampled at each check of the condition, so the peak is seen while downloads overlap.
        // Their order of arrival is open for the same reason, and the names are compared without
        // it.
        mostAtOnce = std::max(mostAtOnce, Global<WebClient>().RequestCount());
        return Bundles::Instance().AllBundlesLoaded();
    }));
    EXPECT_EQ(mostAtOnce, 4);
    EXPECT_THAT(TakeFetched(), testing::UnorderedElementsAreArray(names));
    EXPECT_EQ(TextAt("f/Note"), "first f");

    Connect();
    EXPECT_THAT(Bundles::Instance().CheckBundlesObsolete(names).names, IsEmpty());
    ASSERT_TRUE(RunUntil([] { return Bundles::Instance().AllBundlesLoaded(); }));
    EXPECT_THAT(TakeFetched(), IsEmpty());
    EXPECT_EQ(TextAt("c/Note"), "first c");

    // Only c gets a new source; the other bundles keep their content, so the cache still serves
    // them.
    ASSERT_THAT(Pack({{"c/Note.txt", "second c"}}), IsEmpty());
    Connect();
    const Bundles::ObsoleteBundles obsolete = Bundles::Instance().CheckBundlesObsolete(names);
    EXPECT_THAT(obsolete.names, ElementsAre("c"));
    EXPECT_EQ(obsolete.bytes, Bundles::Instance().Pack().GetBundleSize({"c"}));
    LoadAndWait(names);
    EXPECT_THAT(TakeFetched(), ElementsAre("c"));
    EXPECT_EQ(TextAt("c/Note"), "second c");
    // The new version has replaced the old one in the cache instead of lying beside it.
    EXPECT_EQ(Global<BundleCache>().CachedVersions("c").size(), 1);
}

TEST_F(BundleDeliveryTest, AWrongChecksumIsRefusedTwentyTimesAndReported)
{
    EditPackEntry(0, "crc", 1);
    Connect();
    // A frame counts as a whole second, so the delays between twenty tries pass in few frames.
    TestClock().frameTime = 1;
    LoadAndWait({"a"});

    EXPECT_THAT(outcomes->failed, ElementsAre("a"));
    EXPECT_EQ(TakeFetched().size(), 20);
    EXPECT_EQ(TextAt("a/Note"), "");
    EXPECT_THAT(Global<BundleCache>().CachedVersions("a"), IsEmpty());
    ASSERT_EQ(outcomes->errors.size(), 1);
    EXPECT_EQ(outcomes->errors[0]->TryGetUserdata<std::string>(DownloadingProtocolErrorKeys::STRING_ERROR),
              "CRC mismatch");
}

TEST_F(BundleDeliveryTest, ANameThatHoldsAPathIsRefusedAndTheRestOfThePackServes)
{
    const Bundles::Names hostile{"../a", "..", ".", "x\\y"};
    // The first four entries, a to d, get these names, while e and f stay as they were packed.
    for (size_t index = 0; index < hostile.size(); ++index) {
        EditPackEntry(static_cast<int>(index), "name", hostile[index]);
    }
    Connect();
    EXPECT_EQ(console.Take("holds a path"), 4);

    // The refused name is unknown to the manager and fails without a request; only e reaches the
    // server.
    LoadAndWait({"../a", "e"});
    EXPECT_EQ(console.Take("Asset bundle with name ../a doesn't exist"), 1);
    EXPECT_THAT(outcomes->failed, ElementsAre("../a"));
    EXPECT_THAT(TakeFetched(), ElementsAre("e"));
}

TEST_F(BundleDeliveryTest, ADamagedCachedFileIsFetchedAgain)
{
    Connect();
    LoadAndWait({"a"});
    const BundleCache& cache = Global<BundleCache>();
    const std::filesystem::path file = cache.VersionFile("a", cache.CachedVersions("a").at(0));
    BundleArchive archive = BundleArchive::Read(Files::Read(file));
    // Uncompressed, the text stands in the bytes as it is and can be replaced. The replacement has
    // the same length, so no size in the archive changes.
    archive.compression = BundleCompression::None;
    Files::Write(file, Strings::Replace(archive.Write(), "first a", "FIRST a"));

    Connect();
    LoadAndWait({"a"});
    EXPECT_THAT(TakeFetched(), ElementsAre("a", "a"));
    EXPECT_EQ(TextAt("a/Note"), "first a");
}

// A cached file that is as it was downloaded is inflated only as its files are read, so a change that leaves its
// archive sound must still be found as it loads.
TEST_F(BundleDeliveryTest, ACachedFileWithAChangedByteInAPackedFileIsFetchedAgain)
{
    Connect();
    LoadAndWait({"a"});
    const BundleCache& cache = Global<BundleCache>();
    const std::filesystem::path file = cache.VersionFile("a", cache.CachedVersions("a").at(0));
    std::string bytes = Files::Read(file);
    constexpr std::string_view NOTE = "Assets/Res/a/Note.txt";
    constexpr size_t EXTRA_LENGTH_OFFSET = 28;
    const size_t name = bytes.find(NOTE);
    ASSERT_NE(name, std::string::npos);
    // In a ZIP local header 30 fixed bytes come before the name, so name - 30 is where the header
    // starts. The packed data begins after the name and the extra field: with the name at 30, its
    // 21 characters and no extra field, at 51. Flipping that byte harms the content and leaves the
    // headers whole.
    const size_t extraLength = static_cast<uint8_t>(bytes[name - 30 + EXTRA_LENGTH_OFFSET]);
    bytes[name + NOTE.size() + extraLength] ^= 0xFF;
    Files::Write(file, bytes);

    Connect();
    LoadAndWait({"a"});
    EXPECT_THAT(TakeFetched(), ElementsAre("a", "a"));
    EXPECT_EQ(TextAt("a/Note"), "first a");
}

// A load that waits for a cached bundle has its file inflated from the cache before the bundle is loaded; what was
// inflated from a damaged file never stands in for the file of the bundle fetched again.
TEST_F(BundleDeliveryTest, AWaitingLoadGetsItsFileWhetherTheCachedBundleIsSoundOrFetchedAgain)
{
    Connect();
    LoadAndWait({"a"});
    // Drops the note of the first download, so that each round below counts only its own.
    TakeFetched();
    const BundleCache& cache = Global<BundleCache>();
    const std::filesystem::path file = cache.VersionFile("a", cache.CachedVersions("a").at(0));
    const std::string sound = Files::Read(file);
    BundleArchive archive = BundleArchive::Read(sound);
    archive.compression = BundleCompression::None;
    const std::string damaged = Strings::Replace(archive.Write(), "first a", "FIRST a");

    for (const bool isDamaged : {false, true}) {
        Files::Write(file, isDamaged ? damaged : sound);
        Launch();
        SetGlobal<HttpTransport>(CreateCurlTransport());
        // Connect is not used here because the load has to start between the restart and the start
        // of the manager; only then does it wait for the bundle.
        const auto note = StartTask(*outcomes, Game::Instance().assets->LoadAsync<TextAsset>("a/Note"));
        InitBundles(Address());
        ASSERT_TRUE(RunUntil([&] { return note.IsDone(); }));
        EXPECT_EQ(note.Result()->Text(), "first a");
        EXPECT_EQ(TakeFetched(), isDamaged ? std::vector<std::string>{"a"} : std::vector<std::string>{});
    }
}

// The cache does not flush what it writes, so a crash may leave a file cut short.
TEST_F(BundleDeliveryTest, ACachedFileCutShortIsFetchedAgain)
{
    Connect();
    LoadAndWait({"a"});
    const BundleCache& cache = Global<BundleCache>();
    const std::filesystem::path file = cache.VersionFile("a", cache.CachedVersions("a").at(0));
    const std::string bytes = Files::Read(file);
    Files::Write(file, bytes.substr(0, bytes.size() / 2));

    Connect();
    LoadAndWait({"a"});
    EXPECT_THAT(TakeFetched(), ElementsAre("a", "a"));
    EXPECT_EQ(TextAt("a/Note"), "first a");
    // The repaired file equals the first download byte for byte.
    EXPECT_EQ(Files::Read(file), bytes);
}

TEST_F(BundleDeliveryTest, TheCacheDropsWhatThePackNoLongerNamesAndEverythingAtTheFirstGeneration)
{
    Connect();
    LoadAndWait({"a", "b"});
    ASSERT_THAT(Pack({{"bundles.yaml", "bundles: {b: [b]}"}}), IsEmpty());

    // A previous generation of 1 keeps the bundle that the pack still names, and -1 empties the
    // cache. The result is read after another launch, so it comes from what is on disc.
    for (const auto& [previousGeneration, expected] : {std::pair(1, Bundles::Names{"b"}), {-1, {}}}) {
        Connect();
        StartRoutine(*outcomes, VennicMigration(previousGeneration).TryMigrate());
        RunFrames();
        Launch();
        RunFrames(2);
        EXPECT_EQ(Global<BundleCache>().BundleNames(), expected);
    }
}

} // namespace
} // namespace Halberd
