/*
 * Drives the local online services frame by frame against a scripted collector, and checks how
 * events are batched, sent, retried, dropped and handed on to a next run. The fixture opens a
 * session before each test, so game.start and player.start already wait when the test's body
 * begins. A test sets the collector's answer, runs frames so that batches go out and are settled,
 * and then compares the messages sent with the services' own counts.
 */
#include "platform/online/LocalOnlineServices.h"

#include "base/files/Files.h"
#include "base/json/Json.h"
#include "support/Never.h"
#include "support/TestPaths.h"
#include "support/engine/EngineTest.h"
#include "support/engine/ScriptedHttp.h"

#include <future>
#include <thread>

namespace Testing {
namespace {

constexpr char COLLECTOR_URL[] = "http://127.0.0.1:4711/collector/";

class LocalOnlineServicesTest : public EngineTest
{
protected:
    // Members are initialised in the order of their declaration: the transport is installed first,
    // then the services are built, and only then does StartSession use them. At the end the facade
    // goes before the services that made it.
    LocalOnlineServicesTest() : facade(StartSession(services)) {}

    // Static and given its services, so that a test can also open sessions on services of its own,
    // as the one about the profile file does. The steps build on each other: initialise,
    // configure, create the facade, create the session.
    static std::unique_ptr<Facade> StartSession(LocalOnlineServices& services)
    {
        services.InitializeSdk();
        const GameConfig config{.applicationId = "6f1d2c3b-4a59-4e8f-9b7a-0c1d2e3f4a5b",
                                .applicationBuildId = "vantor_1.0.0_UAT",
                                .gameConfigEvent = {.gameSku = "WW", .gameStartEventCustomData = "{}"}};
        EXPECT_EQ(services.ConfigureSdk(config), ConfigureResult::Success);
        std::unique_ptr<Facade> facade = services.CreateFacade();
        EXPECT_TRUE(facade->CreateSession({}, {}, {.playerStartEventCustomData = "{}"})->HasSucceeded());
        return facade;
    }

    void Push(const std::string& name) { facade->PushEvent({name, R"({"level":3})"}); }

    /// The names of each batch's events, in order.
    std::vector<std::vector<std::string>> Batches() const
    {
        std::vector<std::vector<std::string>> batches;
        // Reads the names back from the bodies of the requests, so that the tests compare what was
        // really sent. A batch that was tried twice appears twice.
        for (const HttpMessage& message : http.sent) {
            EXPECT_EQ(message.url, std::string(COLLECTOR_URL) + "events");
            std::vector<std::string>& names = batches.emplace_back();
            const Json batch = Json::Parse(message.body);
            for (const Json& event : batch.At("events").AsArray()) {
                names.push_back(event.At("name").AsText());
            }
        }
        return batches;
    }

    static std::vector<std::string> IdsOf(const Json& events)
    {
        std::vector<std::string> ids;
        for (const Json& event : events.AsArray()) {
            ids.push_back(event.At("id").AsText());
        }
        return ids;
    }

    ScriptedHttp& http = ScriptedHttp::Install();
    LocalOnlineServices services{{}, COLLECTOR_URL};
    std::unique_ptr<Facade> facade;
};

TEST_F(LocalOnlineServicesTest, SendsWhatAFrameTrackedInOneBatchAndCountsItSentOnceTaken)
{
    http.respond = [](const HttpMessage&) { return HttpResponse{.status = 200, .body = "{}"}; };
    Push("UI_SCENE");
    Push("STORE_EXIT");
    // Pushing only queues an event; it counts as sent once the collector has answered with
    // success.
    EXPECT_TRUE(services.SentEvents().empty());
    // The first frame sends the batch and the second takes in its answer, which is why the tests
    // run two to settle one.
    RunFrames(2);
    Push("mobile.stop");
    RunFrames(2);

    using Names = std::vector<std::string>;
    EXPECT_EQ(Batches(),
              (std::vector<Names>{{"game.start", "player.start", "UI_SCENE", "STORE_EXIT"}, {"mobile.stop"}}));
    const Json first = Json::Parse(http.sent.front().body);
    EXPECT_EQ(first.At("profileId"), facade->GetSessionInfo()->profileId);
    EXPECT_EQ(first.At("events").AsArray()[0].At("type"), "GameStart");
    EXPECT_EQ(first.At("events").AsArray()[2].At("data").At("level"), 3);
    // Four events of the first batch and one of the second.
    EXPECT_EQ(services.SentEvents().size(), 5u);
    EXPECT_EQ(services.UnsentCount(), 0u);
}

TEST_F(LocalOnlineServicesTest, AProfileFileThatDidNotReachTheDiscWholeGivesWayToANewProfileThatIsKept)
{
    const TemporaryFolder folder;
    // Each call builds new services on the folder and ends them on return, so it stands for one
    // run of the game, and only the file carries the profile over.
    const auto profileIdIn = [&](const std::filesystem::path& profileFolder) {
        LocalOnlineServices kept{profileFolder, COLLECTOR_URL};
        return StartSession(kept)->GetSessionInfo()->profileId;
    };
    const std::string first = profileIdIn(folder / "OnlineServices");
    const std::string whole = Files::Read(folder / "OnlineServices/profile.json");
    EXPECT_EQ(profileIdIn(folder / "OnlineServices"), first);

    // Losing its last three bytes makes the file look like one whose writing was cut short.
    Files::Write(folder / "OnlineServices/profile.json", whole.substr(0, whole.size() - 3));
    const std::string second = profileIdIn(folder / "OnlineServices");
    EXPECT_NE(second, first);
    // The replacement has to be written back as well, or this third run would make yet another
    // profile.
    EXPECT_EQ(profileIdIn(folder / "OnlineServices"), second);
}

TEST_F(LocalOnlineServicesTest, AFailedBatchWaitsAndIsTriedAgainLaterWithTheEventsThatCameMeanwhile)
{
    http.Answer("", 503);
    RunFrames(2);
    Push("UI_SCENE");
    RunFrames(5);
    // Five more frames bring no second request, since the retry waits for its time. Unsent are
    // then the two events of the failed batch and the one pushed since: 2 + 1 = 3.
    EXPECT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(services.UnsentCount(), 3u);
    EXPECT_EQ(console.Take("The collector did not take 2 events (status 503)"), 1);

    http.respond = [](const HttpMessage&) { return HttpResponse{.status = 200, .body = "{}"}; };
    RunSeconds(LocalOnlineServices::RETRY_SECONDS);
    RunFrames(2);
    ASSERT_EQ(http.sent.size(), 2u);
    EXPECT_EQ(Batches()[1], (std::vector<std::string>{"game.start", "player.start", "UI_SCENE"}));
    // A retried event keeps its identifier. The second batch has three events, and its first two
    // must carry the identifiers of the whole first batch.
    const std::vector<std::string> firstIds = IdsOf(Json::Parse(http.sent[0].body).At("events"));
    const std::vector<std::string> secondIds = IdsOf(Json::Parse(http.sent[1].body).At("events"));
    EXPECT_EQ(firstIds, std::vector(secondIds.begin(), secondIds.begin() + 2));
    EXPECT_EQ(services.UnsentCount(), 0u);
}

/// Tracks the collector's warnings, on a thread of its own, as a tracker of what is logged may.
class TrackingListener final : public ConsoleListener
{
public:
    explicit TrackingListener(Facade& facade) : _facade(facade) { Console::AddListener(*this); }
    // Unregisters before it joins, so that no further line starts a thread while the object is
    // being taken down. The join is needed because destroying a joinable std::thread ends the
    // program.
    ~TrackingListener() override
    {
        Console::RemoveListener(*this);
        if (_thread.joinable()) {
            _thread.join();
        }
    }

    void OnLine(LogChannel, std::string_view text, std::string_view) override
    {
        // Reacts to the first matching line only. The thread stays joinable until the destructor,
        // and assigning to a joinable std::thread would end the program.
        if (text.find("The collector did not take") == std::string_view::npos || _thread.joinable()) {
            return;
        }
        // The logging thread waits here while another one pushes. Were the warning logged under a
        // lock that PushEvent needs, the push could not finish, the wait would run out and
        // isTracked would stay false.
        std::promise<void> pushed;
        std::future<void> done = pushed.get_future();
        _thread = std::thread([this, pushed = std::move(pushed)]() mutable {
            _facade.PushEvent({"LOGGED", "{}"});
            pushed.set_value();
        });
        isTracked = done.wait_for(Testing::NEVER) == std::future_status::ready;
    }

    bool isTracked = false;

private:
    Facade& _facade;
    std::thread _thread;
};

TEST_F(LocalOnlineServicesTest, WhoeverHearsTheCollectorsWarningMayTrackAnEvent)
{
    http.Answer("", 503);
    TrackingListener listener(*facade);
    RunFrames(2);
    EXPECT_TRUE(listener.isTracked);
    EXPECT_EQ(console.Take("The collector did not take"), 1);
}

TEST_F(LocalOnlineServicesTest, ABatchRefusedAsMalformedIsDropped)
{
    // The services never send what the collector would refuse.
    EXPECT_THROW(facade->PushEvent({std::string(LocalOnlineServices::MAX_NAME_BYTES + 1, 'n'), "{}"}), ArgumentError);
    // The text alone already fills MAX_DATA_BYTES, so the key, quotes and braces around it take
    // the data over the limit.
    const std::string large =
        Json(Json::Members{{"text", std::string(LocalOnlineServices::MAX_DATA_BYTES, 'x')}}).ToText();
    EXPECT_THROW(facade->PushEvent({"UI_SCENE", large}), ArgumentError);

    http.Answer("", 400);
    RunFrames(2);
    // Exactly the session's two events are refused, which also shows that the two pushes that
    // threw left nothing in the queue. Unlike after a 503, the events are neither kept for a retry
    // nor counted as sent.
    EXPECT_EQ(console.Take("The collector refused 2 events for good (status 400)"), 1);
    EXPECT_EQ(services.UnsentCount(), 0u);
    EXPECT_TRUE(services.SentEvents().empty());
}

/// What the game pops for its next run holds the batch under way, under the same identifiers, so that the collector
/// keeps it once should both arrive.
TEST_F(LocalOnlineServicesTest, ThePoppedEventsHoldTheBatchUnderWay)
{
    // One frame and not two: the batch has been sent, but its answer has not been taken in yet.
    RunFrames();
    ASSERT_EQ(http.sent.size(), 1u);
    Push("UI_SCENE");
    const Json popped = Json::Parse(facade->PopUnsentEvents({})->GetResult());
    std::vector<std::string> ids = IdsOf(popped);
    ASSERT_EQ(ids.size(), 3u);
    // The batch under way comes first and UI_SCENE last, so without the last identifier the list
    // must equal that of the request.
    ids.pop_back();
    EXPECT_EQ(ids, IdsOf(Json::Parse(http.sent.front().body).At("events")));
    EXPECT_EQ(services.UnsentCount(), 0u);

    // The next run's session sends them again under those identifiers.
    facade = services.CreateFacade();
    // The three popped events and the new session's own game.start and player.start: 3 + 2 = 5.
    facade->CreateSession({}, {}, {.playerStartEventCustomData = "{}", .previousEventSessions = popped.ToText()});
    EXPECT_EQ(services.UnsentCount(), 5u);
}

} // namespace
} // namespace Testing
